/*
 * Checks which collider a ray or point meets first once position, rotation and scale have been
 * applied. Scenes are spawned from JSON, and hits are compared by object name, with an empty name
 * for a miss. The flat test covers points, piercing rays, layers and caller-provided hit arrays,
 * and the other one boxes and meshes in depth. The coordinates lie just inside or outside an edge,
 * so a wrong transform changes the name.
 */
#include "engine/physics/casts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

template <class Hit>
std::string NameOf(const Hit& hit) {
    return hit ? hit.transform->Name() : "";
}

TEST(Casts, FlatCollidersAreFoundByPointAndRayInTheirWorldPose) {
    Testing::TestHost host;
    const auto root = host.Spawn(R"({"children": [
        {"name": "back", "position": [0, 0, 5], "components": {"RectCollider": {"size": [400, 400]}}},
        {"name": "bar", "rotation": 90, "scale": 2, "components": {"RectCollider": {"size": [100, 10]}}},
        {"name": "disc", "position": [500, 0, 0], "scale": [1, 3, 1],
         "components": {"CircleCollider": {"radius": 10, "offset": [20, 0]}}},
        {"name": "wedge", "position": [700, 0, 0], "scale": [-1, 1, 1],
         "components": {"PolygonCollider": {"points": [[0, -50], [50, -50], [0, 50]]}}},
        {"name": "off", "position": [0, 0, -1], "components": {"CircleCollider": {"radius": 900, "enabled": false}}},
        {"name": "ignored", "layer": 2, "position": [0, 0, -1], "components": {"CircleCollider": {"radius": 900}}}]})");
    const struct {
        Vector2 point;
        const char* name;
    } cases[] = {{{0, 90}, "bar"}, {{90, 0}, "back"},     {{549, 0}, "disc"},
                 {{551, 0}, ""},   {{690, -40}, "wedge"}, {{710, -40}, ""}};
    // The turned and doubled bar covers x to 10 and y to 100. The disc's radius takes the largest
    // scale, 3, so it spans 30 around 520 and ends at 550. The wedge is mirrored to the left. A
    // direction of zero makes the cast a test of one point.
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(NameOf(Casts::Cast2D({point, {0, 0}})), name);
        EXPECT_EQ(NameOf(Casts::Pierce2D({{point, -10}, Axis::Forward})), name);
    }
    // Starting at depth 1 passes the bar at 0, so the one at 5 is met.
    EXPECT_EQ(NameOf(Casts::Pierce2D({{0, 0, 1}, Axis::Forward})), "back");
    // This collider lies in front of the others but on a layer that casts skip unless asked for
    // all.
    EXPECT_EQ(NameOf(Casts::AtPoint2D({0, 0}, Layers::All)), "ignored");

    std::array<RayHit2D, 3> hits;
    const Ray2D leftwards({1000, 0}, {-1, 0});
    // Four colliders lie on the way, at 300, 450, 800 and 990; the three places go to the nearest.
    EXPECT_EQ(Casts::Cast2D(leftwards, hits), 3);
    EXPECT_EQ(NameOf(hits[0]) + NameOf(hits[1]) + NameOf(hits[2]), "wedgediscback");
    EXPECT_FLOAT_EQ(hits[1].distance, 450);
    EXPECT_EQ(Casts::Cast2D(leftwards, hits, 400), 1);
    // The shorter cast must also clear the places left over from the previous one.
    EXPECT_FALSE(hits[1]);

    DestroyImmediately(root);
    EXPECT_FALSE(Casts::Cast2D(leftwards));
}

TEST(Casts, BoxesAndMeshesAreMetNearestFirst) {
    Testing::TestHost host;
    const auto root = host.Spawn(R"({"children": [
        {"name": "box", "position": [0, 0, 20], "rotation": 45, "components": {"BoxCollider": {"size": [100, 100, 4]}}},
        {"name": "flat", "position": [200, 0, 5], "scale": [10, 10, 0], "components": {"BoxCollider": {}}},
        {"name": "mesh", "position": [0, 0, 10], "scale": 2, "components": {"MeshCollider": {}}}]})");
    root->GetComponentInChildren<MeshCollider>()->mesh = Mesh::Quad({0, 0}, {10, 10});
    const auto cast = [](float x, float y) { return Casts::Cast3D({{x, y, 0}, Axis::Forward}); };

    EXPECT_EQ(NameOf(cast(5, 15)), "mesh");
    // Doubled, the quad spans 0 to 20, so (5, 15) is a quarter across and three quarters up.
    EXPECT_TRUE(Approximately(cast(5, 15).textureCoordinate, Vector2(0.25f, 0.75f)));
    // The point lies beyond the mesh but inside the turned box, whose front is at 20 - 2 = 18.
    EXPECT_FLOAT_EQ(cast(65, 0).distance, 18);
    EXPECT_FALSE(cast(45, 45)) << "inside the bounds of the turned box only";
    // The depth is scaled to zero, and the box must still be hit.
    EXPECT_EQ(NameOf(cast(200, 0)), "flat");
    EXPECT_FALSE(cast(206, 0));
}

}  // namespace
}  // namespace Tavo
