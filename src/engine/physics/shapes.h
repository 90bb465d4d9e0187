#pragma once

#include <optional>
#include <span>

#include "engine/math/ray.h"
#include "engine/math/vector.h"

/// Where rays meet plain shapes. Each answer is the distance along the ray, or none for a miss. A flat ray that starts
/// inside a shape meets it at 0, and one without a direction meets only what it starts in.
namespace Tavo::Shapes {

std::optional<float> CastAtCircle(const Ray2D& ray, Vector2 center, float radius);

/// The outline is closed and may be concave; where it crosses itself, inside follows the even-odd rule.
std::optional<float> CastAtPolygon(const Ray2D& ray, std::span<const Vector2> outline);

/// The polygon grown by `radius` on every side, which rounds its corners.
std::optional<float> CastAtRoundedPolygon(const Ray2D& ray, std::span<const Vector2> outline, float radius);

/// Where a ray meets a triangle.
struct TriangleHit {
    float distance;
    Vector3 weights;  ///< Of the three corners.
};

/// Both faces count.
std::optional<TriangleHit> CastAtTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c);

}  // namespace Tavo::Shapes
