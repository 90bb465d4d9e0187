#pragma once

#include "engine/core/codec.h"
#include "engine/math/rect.h"

namespace Tavo {

/// A width for each of a rectangle's four edges.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float width) { return {width, width, width, width}; }

    /// What the edges take along x and along y.
    constexpr Vector2 Total() const { return {left + right, top + bottom}; }

    bool operator==(const Insets&) const = default;
};

/// One number for all edges, or `[left, right, top, bottom]`.
TAVO_CODEC(Insets);

}  // namespace Tavo
