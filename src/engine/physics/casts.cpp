/*
 * Answers ray and point queries by trying every enabled collider in turn. The public functions
 * differ in the test they hand to `CollectNearest`, which filters by layer and keeps the best hits
 * in the caller's buffer, sorted, without allocating a list of its own. The forms that return a
 * single hit use a buffer of one.
 */
#include "engine/physics/casts.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tavo::Casts {
namespace {

float Rank(const RayHit3D& hit) { return hit.distance; }
std::pair<float, float> Rank(const RayHit2D& hit) { return {hit.distance, hit.transform->Position().z}; }

template <class Kind, class Hit, class CastAt>
int CollectNearest(std::span<Hit> hits, int layerMask, CastAt castAt) {
    std::ranges::fill(hits, Hit());
    Kind::AllEnabled().ForEach([&](Kind& collider) {
        Hit hit = Layers::InMask(collider.sceneObject().Layer(), layerMask) ? castAt(collider) : Hit();
        if (!hit) return;
        // Finds the first slot that is empty or holds a worse hit. With 2, 5 and 9 held in three
        // slots, a hit at 4 takes the second, 5 moves to the third and 9 drops out.
        const auto place = std::ranges::find_if(hits, [&](const Hit& held) { return !held || Rank(hit) < Rank(held); });
        if (place == hits.end()) return;
        std::shift_right(place, hits.end(), 1);
        *place = std::move(hit);
    });
    return static_cast<int>(std::ranges::count_if(hits, [](const Hit& hit) { return static_cast<bool>(hit); }));
}

}  // namespace

RayHit3D Cast3D(const Ray& ray, float maxDistance, int layerMask) {
    RayHit3D hit;
    Cast3D(ray, {&hit, 1}, maxDistance, layerMask);
    return hit;
}

int Cast3D(const Ray& ray, std::span<RayHit3D> hits, float maxDistance, int layerMask) {
    return CollectNearest<Collider3D>(hits, layerMask, [&](Collider3D& at) { return at.Cast(ray, maxDistance); });
}

RayHit2D Cast2D(const Ray2D& ray, float maxDistance, int layerMask) {
    RayHit2D hit;
    Cast2D(ray, {&hit, 1}, maxDistance, layerMask);
    return hit;
}

int Cast2D(const Ray2D& ray, std::span<RayHit2D> hits, float maxDistance, int layerMask) {
    return CollectNearest<Collider2D>(hits, layerMask, [&](Collider2D& at) { return at.Cast(ray, maxDistance); });
}

RayHit2D AtPoint2D(Vector2 point, int layerMask) { return Cast2D({point, Vector2(0)}, 0, layerMask); }

RayHit2D Pierce2D(const Ray& ray, float maxDistance, int layerMask) {
    RayHit2D nearest;
    // A ray parallel to the x-y plane would divide by zero below.
    if (ray.direction.z == 0) return nearest;
    CollectNearest<Collider2D>(std::span(&nearest, 1), layerMask, [&](Collider2D& collider) -> RayHit2D {
        // Solves for where the ray reaches the collider's z: from z -10 with direction z 1, a
        // collider at z 5 is 15 away. Negative results lie behind the origin.
        const float distance = (collider.transform().Position().z - ray.origin.z) / ray.direction.z;
        const Vector2 point = ray.PointAt(distance);
        if (distance < 0 || distance > maxDistance || !collider.Contains(point)) return {};
        return {collider, collider.transform(), distance, point};
    });
    return nearest;
}

}  // namespace Tavo::Casts
