/*
 * Tests upright boxes against points, boxes and rays by comparing their extremes axis by axis.
 */
#include "engine/math/bounds.h"

#include <glm/vector_relational.hpp>

namespace Tavo {

bool Bounds::Contains(Vector3 point) const { return Intersects({point, Vector3(0)}); }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

// Narrows the stretch of the ray that lies between each pair of faces. Faces at 2 and 4 with a
// step of 0.5 give 4 to 8. Starting at 0 rules out boxes behind the origin.
std::optional<float> Bounds::DistanceAlong(const Ray& ray) const {
    const Vector3 low = Min() - ray.origin;
    const Vector3 high = Max() - ray.origin;
    float enter = 0;
    float leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (const float step = ray.direction[axis]; step != 0) {
            enter = std::max(enter, std::min(low[axis] / step, high[axis] / step));
            leave = std::min(leave, std::max(low[axis] / step, high[axis] / step));
        } else if (low[axis] > 0 || high[axis] < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

// Absolute values make every axis add its furthest reach, whichever way it turns.
Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach(0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis]) * extents[axis]);
    return {MultiplyPoint(matrix, center), reach};
}

}  // namespace Tavo
