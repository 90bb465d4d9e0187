#pragma once

#include "engine/math/vector.h"

namespace Tavo {

/// A half-line whose direction is made a unit vector when it is built.
template <class Vector>
struct BasicRay {
    Vector origin{0};
    Vector direction{0};

    BasicRay() = default;
    BasicRay(Vector origin, Vector direction) : origin(origin), direction(Normalized(direction)) {}

    Vector PointAt(float distance) const { return origin + direction * distance; }
};

using Ray = BasicRay<Vector3>;
using Ray2D = BasicRay<Vector2>;

}  // namespace Tavo
