#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace Tavo {

/// A flat box round its offset.
class RectCollider : public Collider2D {
public:
    static void Describe(Type<RectCollider>& type);

    Bounds WorldBounds() const override;

    Vector2 size{1};
    /// Grows the box on every side and rounds its corners; in world units, so the object's scale does not count.
    float edgeRadius = 0;

private:
    std::optional<float> DistanceAlong(const Ray2D& ray) const override;
    std::array<Vector2, 4> WorldCorners() const;
};

/// A disc round its offset. It stays round: the larger of its object's x and y scales counts.
class CircleCollider : public Collider2D {
public:
    static void Describe(Type<CircleCollider>& type);

    Bounds WorldBounds() const override;

    float radius = 0.5f;

private:
    std::optional<float> DistanceAlong(const Ray2D& ray) const override;
    float WorldRadius() const;
};

/// The inside of a closed outline, which may be concave.
class PolygonCollider : public Collider2D {
public:
    static void Describe(Type<PolygonCollider>& type);

    Bounds WorldBounds() const override;

    std::vector<Vector2> points;

private:
    std::optional<float> DistanceAlong(const Ray2D& ray) const override;
    std::span<const Vector2> WorldPoints() const;

    mutable std::vector<Vector2> worldPoints;  ///< Kept so that a cast allocates nothing.
};

}  // namespace Tavo
