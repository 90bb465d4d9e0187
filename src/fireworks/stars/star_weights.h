#pragma once

#include <array>
#include <span>

#include "engine/math/matrix.h"
#include "engine/render/mesh.h"

namespace Tavo::Plimsy {

/// The bones that move one star, and how strongly.
struct StarBW {
    StarBW() = default;
    StarBW(int i0, int i1, int i2, int i3, float w0, float w1, float w2, float w3)
        : bones{i0, i1, i2, i3}, weights{w0, w1, w2, w3} {}
    explicit StarBW(const BoneWeight& vertex) : bones(vertex.bones), weights(vertex.weights) {}

    std::array<int, BoneWeight::SlotCount> bones{};
    std::array<float, BoneWeight::SlotCount> weights{};

    bool operator==(const StarBW&) const = default;
};

namespace BWMath {

/// Linear blend skinning. After the first, a bone without weight is not read; one without a matrix throws.
Vector3 CalculatePos(const StarBW& weights, const std::vector<Matrix4>& frameMatrix, Vector3 point);

}  // namespace BWMath

/// Blends keep the four strongest bones, strongest first, with weights that sum to 1.
namespace BWInterpolator {

StarBW InterpolateBW(const BoneWeight& first, const BoneWeight& second, const BoneWeight& third, Vector3 factors);
/// `first` counts by `a`, and `second` by the rest.
StarBW InterpolateBW(const StarBW& first, const StarBW& second, float a);

/// The share of each corner in the point `o`.
Vector3 InterpolateTriangle(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 o);
/// True only strictly inside a clockwise triangle.
bool PointInTriangle2(Vector2 p, Vector2 a, Vector2 b, Vector2 c);

}  // namespace BWInterpolator

}  // namespace Tavo::Plimsy
