#pragma once

#include "engine/physics/collider.h"

namespace Tavo::ToolKit::PhysicsExtensions {

/// Casts at this collider alone, by moving it to layer 31 for a moment. Another collider in the way on that layer is
/// an error in the log, and a miss.
bool Raycast(Collider2D& collider, const Ray2D& ray, RayHit2D& hitInfo, float maxDistance = Infinity);

}  // namespace Tavo::ToolKit::PhysicsExtensions
