/*
 * Casts rays at a U-shaped outline, with and without a rounding radius, and compares the distance
 * to the first contact. A direction of zero asks whether the point itself is inside, with 0 as the
 * answer.
 */
#include "engine/physics/shapes.h"

#include <gtest/gtest.h>

namespace Tavo::Shapes {
namespace {

// Real distances are not negative, so -1 can stand for no hit.
constexpr float Miss = -1;

TEST(Shapes, RaysMeetAConcaveOutline) {
    const Vector2 cup[] = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    const struct {
        const char* what;
        Ray2D ray;
        float radius, distance;
    } cases[] = {
        {"a point inside", {{5, 10}, {0, 0}}, 0, 0},
        {"a point on the rim", {{25, 30}, {0, 0}}, 0, 0},
        {"a point in the hollow", {{15, 20}, {0, 0}}, 0, Miss},
        {"down into the hollow", {{15, 50}, {0, -1}}, 0, 40},
        {"the nearer of four walls", {{45, 20}, {-1, 0}}, 0, 15},
        {"pointing away", {{45, 20}, {1, 0}}, 0, Miss},
        {"a grown wall", {{45, 20}, {-1, 0}}, 5, 10},
        {"a rounded corner", {{33, -20}, {0, 1}}, 5, 16},
        {"a point that the rounding leaves out", {{34, -4}, {0, 0}}, 5, Miss},
    };
    // The ray at x = 33 passes the corner at x = 30 by 3; with radius 5 it touches 4 below, at y =
    // -4, after 16. The point (34, -4) is about 5.7 from that corner.
    for (const auto& [what, ray, radius, distance] : cases) {
        EXPECT_FLOAT_EQ(CastAtRoundedPolygon(ray, cup, radius).value_or(Miss), distance) << what;
    }
}

}  // namespace
}  // namespace Tavo::Shapes
