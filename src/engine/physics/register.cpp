/*
 * Registers the three flat and the two solid collider classes in a single call.
 */
#include "engine/physics/register.h"

#include "engine/core/type.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"

namespace Tavo {

void RegisterPhysics() { RegisterTypes<BoxCollider, MeshCollider, CircleCollider, PolygonCollider, RectCollider>(); }

}  // namespace Tavo
