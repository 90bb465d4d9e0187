/*
 * Works out where rays meet circles, polygons and triangles. The flat casts first test whether the
 * ray starts inside, which answers 0, and only then look for the nearest boundary. The rounded
 * polygon is put together from the plain casts: the polygon itself, a strip along each edge and a
 * disc at each corner, with KeepNearer choosing among the answers.
 */
#include "engine/physics/shapes.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Tavo::Shapes {
namespace {

/// Keeps a ray through the edge that two triangles share from slipping between them.
constexpr float EdgeTolerance = 1e-6f;

void KeepNearer(std::optional<float>& nearest, std::optional<float> candidate) {
    if (candidate && (!nearest || *candidate < *nearest)) nearest = candidate;
}

template <class Visit>
void ForEachEdge(std::span<const Vector2> outline, Visit visit) {
    // The remainder joins the last point to the first, which closes the outline. An empty outline
    // gets no visits.
    for (std::size_t i = 0; i < outline.size(); ++i) visit(outline[i], outline[(i + 1) % outline.size()]);
}

bool Encloses(std::span<const Vector2> outline, Vector2 point) {
    bool inside = false;
    bool onEdge = false;
    ForEachEdge(outline, [&](Vector2 from, Vector2 to) {
        const float side = Cross(to - from, point - from);
        // The point lies on the edge's line, and the two ends lie on opposite sides of it or touch
        // it.
        onEdge |= side == 0 && Dot(from - point, to - point) <= 0;
        // Only edges that cross the point's height on one side of it flip the answer. An end at
        // exactly that height counts as below, so a corner shared by two edges is not counted
        // twice.
        if ((from.y > point.y) != (to.y > point.y) && (side > 0) == (to.y > from.y)) inside = !inside;
    });
    return inside || onEdge;
}

std::optional<float> CastAtSegment(const Ray2D& ray, Vector2 from, Vector2 to) {
    const float slant = Cross(ray.direction, to - from);
    // The ray runs parallel to the edge, or one of them has no length; dividing would fail.
    if (slant == 0) return std::nullopt;
    const float distance = Cross(from - ray.origin, to - from) / slant;
    const float along = Cross(from - ray.origin, ray.direction) / slant;
    if (distance >= 0 && along >= 0 && along <= 1) return distance;
    return std::nullopt;
}

}  // namespace

std::optional<float> CastAtCircle(const Ray2D& ray, Vector2 center, float radius) {
    const Vector2 toCenter = center - ray.origin;
    if (SquaredLength(toCenter) <= radius * radius) return 0.0f;
    const float ahead = Dot(toCenter, ray.direction);
    const float aside = Cross(toCenter, ray.direction);
    // Steps back from the point nearest the center by half the chord, which needs a direction of
    // length 1. With the center 5 ahead and 3 aside and radius 5, the answer is 5 - sqrt(25 - 9) =
    // 1.
    if (ahead > 0 && std::abs(aside) <= radius) return ahead - std::sqrt(radius * radius - aside * aside);
    return std::nullopt;
}

std::optional<float> CastAtPolygon(const Ray2D& ray, std::span<const Vector2> outline) {
    if (Encloses(outline, ray.origin)) return 0.0f;
    std::optional<float> nearest;
    ForEachEdge(outline, [&](Vector2 from, Vector2 to) { KeepNearer(nearest, CastAtSegment(ray, from, to)); });
    return nearest;
}

std::optional<float> CastAtRoundedPolygon(const Ray2D& ray, std::span<const Vector2> outline, float radius) {
    std::optional<float> nearest = CastAtPolygon(ray, outline);
    // Written this way round, the test also turns away NaN.
    if (!(radius > 0)) return nearest;
    ForEachEdge(outline, [&](Vector2 from, Vector2 to) {
        // The strip reaches one radius to both sides of the edge, so the outline may run either
        // way round. Each corner starts exactly one edge, so one disc per edge covers them all.
        const Vector2 out = Perpendicular(Normalized(to - from)) * radius;
        KeepNearer(nearest, CastAtPolygon(ray, std::array{from - out, from + out, to + out, to - out}));
        KeepNearer(nearest, CastAtCircle(ray, from, radius));
    });
    return nearest;
}

// Möller and Trumbore's test.
std::optional<TriangleHit> CastAtTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 across = Cross(ray.direction, ac);
    const float determinant = Dot(ab, across);
    // The ray runs parallel to the triangle's plane, or the triangle has no area.
    if (determinant == 0) return std::nullopt;

    const Vector3 fromA = ray.origin - a;
    const Vector3 up = Cross(fromA, ab);
    const float u = Dot(fromA, across) / determinant;
    const float v = Dot(ray.direction, up) / determinant;
    const float distance = Dot(ac, up) / determinant;
    const bool inside = u >= -EdgeTolerance && v >= -EdgeTolerance && u + v <= 1 + EdgeTolerance;
    // The weights belong to a, b and c in that order. The tolerance lets one fall slightly below
    // 0.
    if (inside && distance >= 0) return TriangleHit{distance, {1 - u - v, u, v}};
    return std::nullopt;
}

}  // namespace Tavo::Shapes
