#pragma once

#include <span>

#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

/// Finds the enabled colliders along a ray, nearest first. A layer mask has one bit for each layer that counts.
///
/// The forms that take a buffer fill it with the nearest hits, clear the rest of it, and answer how many they found.
namespace Tavo::Casts {

constexpr int DefaultLayers = Layers::All & ~Layers::MaskOf(Layers::IgnoredByCasts);

RayHit3D Cast3D(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultLayers);
int Cast3D(const Ray& ray, std::span<RayHit3D> hits, float maxDistance = Infinity, int layerMask = DefaultLayers);

/// Casts in the x-y plane. A collider that holds the origin is met at distance 0, so a ray with direction (0, 0) tests
/// one point. Of hits that are equally near, the one at the lowest z comes first.
RayHit2D Cast2D(const Ray2D& ray, float maxDistance = Infinity, int layerMask = DefaultLayers);
int Cast2D(const Ray2D& ray, std::span<RayHit2D> hits, float maxDistance = Infinity, int layerMask = DefaultLayers);

/// The flat collider of lowest z that holds the point.
RayHit2D AtPoint2D(Vector2 point, int layerMask = DefaultLayers);

/// The first flat collider that a ray in space passes through.
RayHit2D Pierce2D(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultLayers);

}  // namespace Tavo::Casts
