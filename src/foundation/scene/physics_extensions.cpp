/*
 * Tests a ray against one 2D collider by lending its object a spare layer and casting on that
 * layer alone. The object gets its own layer back straight after the cast, before the hit is
 * judged.
 */
#include "foundation/scene/physics_extensions.h"

#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/physics/casts.h"

namespace Tavo::ToolKit::PhysicsExtensions {

bool Raycast(Collider2D& collider, const Ray2D& ray, RayHit2D& hitInfo, float maxDistance) {
    constexpr int SpareLayer = 31;
    SceneObject& object = collider.sceneObject();
    const int ownLayer = object.Layer();
    object.SetLayer(SpareLayer);
    hitInfo = Casts::Cast2D(ray, maxDistance, Layers::MaskOf(SpareLayer));
    object.SetLayer(ownLayer);

    if (hitInfo && hitInfo.collider != &collider) {
        EngineLog::Error(
            Format("Ray tests of a 2D collider need a unique temp layer to work! Make sure Layer #{0} is unused!",
                   SpareLayer));
    }
    // After a miss, hitInfo may still hold another collider's hit, so go by the returned value.
    return hitInfo.collider == &collider;
}

}  // namespace Tavo::ToolKit::PhysicsExtensions
