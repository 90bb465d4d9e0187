/*
 * Casts a ray at one chosen collider as if no other were there. Layer 31 is set aside for this, so
 * an object already on it can block the ray and make the cast fail.
 */
#include "foundation/scene/physics_extensions.h"

#include <gtest/gtest.h>

#include "engine/physics/colliders_2d.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

TEST(PhysicsExtensions, SeesThroughOtherCollidersUnlessTheyAreOnTheSpareLayer) {
    Testing::TestHost host;
    const auto inTheWay = SceneObject::Create()->AddComponent<RectCollider>();
    const auto target = SceneObject::Create()->AddComponent<RectCollider>();
    target->transform().SetPosition({5, 0, 0});
    target->sceneObject().SetLayer(Layers::UI);

    const Ray2D ray({-5, 0}, {1, 0});
    RayHit2D hit;
    EXPECT_TRUE(PhysicsExtensions::Raycast(*target, ray, hit));
    // From x = -5 to the near side of the target at 4.5 is 9.5, so the limit of 9 below falls
    // short.
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    EXPECT_FALSE(PhysicsExtensions::Raycast(*target, ray, hit, 9));

    inTheWay->sceneObject().SetLayer(31);
    EXPECT_FALSE(PhysicsExtensions::Raycast(*target, ray, hit));
    host.ExpectError("Make sure Layer #31 is unused!");
    // The target must have its own layer back even after a failed cast.
    EXPECT_EQ(target->sceneObject().Layer(), Layers::UI);
}

}  // namespace
}  // namespace Tavo::ToolKit
