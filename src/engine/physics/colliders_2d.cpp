/*
 * Answers two questions for box, disc and polygon colliders: their world bounds and how far along
 * a flat ray they are met. Each class brings its points into the world with ToWorld, then hands
 * them to FlatBounds or to a cast in Shapes. The points are worked out anew on each call, so a
 * moved object needs no refresh.
 */
#include "engine/physics/colliders_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type.h"
#include "engine/physics/shapes.h"
#include "engine/scene/transform.h"

namespace Tavo {
namespace {

// Without points the bounds shrink to the object's position. The margin widens x and y only, as
// the points all share the object's z.
Bounds FlatBounds(std::span<const Vector2> points, float margin, const Transform& transform) {
    const Vector3 position = transform.Position();
    if (points.empty()) return {position};
    Bounds bounds{Vector3(points.front(), position.z)};
    for (const Vector2& point : points) bounds.Encapsulate(Vector3(point, position.z));
    bounds.extents += Vector3(margin, margin, 0);
    return bounds;
}

}  // namespace

void RectCollider::Describe(Type<RectCollider>& type) {
    type.Base<Collider2D>().Field("size", &RectCollider::size).Field("edgeRadius", &RectCollider::edgeRadius);
}

// A negative edge radius counts as 0, just as the cast treats it.
Bounds RectCollider::WorldBounds() const { return FlatBounds(WorldCorners(), std::max(edgeRadius, 0.0f), transform()); }

std::optional<float> RectCollider::DistanceAlong(const Ray2D& ray) const {
    return Shapes::CastAtRoundedPolygon(ray, WorldCorners(), edgeRadius);
}

// The corners run round the outline, since the casts join each one to the next.
std::array<Vector2, 4> RectCollider::WorldCorners() const {
    const Vector2 half = size / 2.0f;
    return {ToWorld(-half), ToWorld({-half.x, half.y}), ToWorld(half), ToWorld({half.x, -half.y})};
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider::radius);
}

Bounds CircleCollider::WorldBounds() const {
    return FlatBounds(std::array{ToWorld(Vector2(0))}, WorldRadius(), transform());
}

std::optional<float> CircleCollider::DistanceAlong(const Ray2D& ray) const {
    return Shapes::CastAtCircle(ray, ToWorld(Vector2(0)), WorldRadius());
}

float CircleCollider::WorldRadius() const {
    const Matrix4& toWorld = transform().LocalToWorld();
    // The first two columns are the object's x and y axes in the world, so radius 0.5 under scales
    // 2 and 3 gives 1.5.
    return std::abs(radius) * std::max(Length(Vector3(toWorld[0])), Length(Vector3(toWorld[1])));
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider2D>().Field("points", &PolygonCollider::points);
}

Bounds PolygonCollider::WorldBounds() const { return FlatBounds(WorldPoints(), 0, transform()); }

std::optional<float> PolygonCollider::DistanceAlong(const Ray2D& ray) const {
    return Shapes::CastAtPolygon(ray, WorldPoints());
}

// The span looks into a buffer that the next call overwrites.
std::span<const Vector2> PolygonCollider::WorldPoints() const {
    worldPoints.resize(points.size());
    std::ranges::transform(points, worldPoints.begin(), [this](Vector2 point) { return ToWorld(point); });
    return worldPoints;
}

}  // namespace Tavo
