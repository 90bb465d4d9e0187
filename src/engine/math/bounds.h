#pragma once

#include <optional>

#include "engine/math/matrix.h"
#include "engine/math/ray.h"
#include "engine/math/vector.h"

namespace Tavo {

/// An upright box, given by its centre and half its size.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};

    static Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {min + (max - min) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }

    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// Adds to the size, half on each side.
    void Expand(Vector3 amount) { extents += amount * 0.5f; }
    void Expand(float amount) { Expand(Vector3(amount)); }

    // The faces count as inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;

    /// How far the ray travels before it meets the box: 0 from inside, nothing when it misses.
    std::optional<float> DistanceAlong(const Ray& ray) const;

    /// The smallest upright box round this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Tavo
