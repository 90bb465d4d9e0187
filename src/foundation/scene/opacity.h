#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Tavo {
class Renderer;
}

namespace Tavo::ToolKit {

/// When a pixel of a renderer counts as solid under the pointer.
struct OpacityRule {
    /// A wholly transparent pixel never counts.
    float leastAlpha = 0;
    /// Takes the nearest texel of a point-filtered texture instead of blending four.
    bool heedsFilter = false;
    /// The error that a development build logs for an unreadable texture: {0} is the object, {1} the texture.
    std::string_view complaint;
};

/// False without an enabled renderer. One whose main texture cannot be looked into is opaque all over.
bool IsOpaqueAt(const Ref<Renderer>& renderer, Vector2 uv, const OpacityRule& rule);

}  // namespace Tavo::ToolKit
