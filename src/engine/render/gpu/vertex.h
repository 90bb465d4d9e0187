#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Tavo {

/// A corner of a triangle, as every shader receives it.
struct Vertex {
    Vector3 position{0};
    Color32 color{255, 255, 255, 255};
    Vector2 uv{0};
    Vector2 uv1{0};
};

/// The two triangles of a quad whose corners run bottom left, top left, top right, bottom right.
inline constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace Tavo
