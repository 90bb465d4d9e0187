/*
 * Checks integer points with 32-bit and 16-bit components. Overflow wraps and division by zero
 * gives 0, so no input here traps. The 16-bit type cuts its results back to 16 bits, which also
 * affects distances.
 */
#include "foundation/geometry/int2d.h"

#include <gtest/gtest.h>

#include <climits>

namespace Tavo::ToolKit {
namespace {

TEST(Int2D, ArithmeticWrapsAndNeverTraps) {
    EXPECT_EQ(Int2D(INT_MAX, 0) + 1, Int2D(INT_MIN, 1));
    EXPECT_EQ(Int2D(7, -3) / Int2D(0, 2), Int2D(0, -1));
    EXPECT_EQ(Int2D(INT_MIN, 4) / -1, Int2D(INT_MIN, -4));
    EXPECT_EQ(Int2D(INT_MIN, -5).Abs(), Int2D(INT_MIN, 5));
    EXPECT_EQ(10 - Int2D(3, 4), Int2D(7, 6));
    EXPECT_EQ(12 / Int2D(3, 0), Int2D(4, 0));
    // 65536 squared is 2^32, which wraps to 0 and leaves only 3 * 3.
    EXPECT_EQ(Int2D(65536, 3).SquaredMagnitude(), 9);
}

TEST(Int2D, RoundsFromFloats) {
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, -2.5 to -2.
    EXPECT_EQ(Int2D::Round({0.5f, 1.5f}), Int2D(0, 2));
    EXPECT_EQ(Int2D::Round({-1.5f, -2.5f}), Int2D(-2, -2));
    EXPECT_EQ(Int2D::Floor({-0.5f, 0.5f}), Int2D(-1, 0));
    EXPECT_EQ(Int2D::Ceil({-0.5f, 0.5f}), Int2D(0, 1));
    EXPECT_EQ(Int2D(Vector2(-1.7f, 1.7f)), Int2D(-1, 1));
}

TEST(Int2D, ClampsToTheMinimumFirst) {
    Int2D point(4, 6);
    // The limits are crossed: 4 is raised to 5 and not tested against 3, while 6 passes the
    // minimum and drops to 3.
    point.Clamp({5, 5}, {3, 3});
    EXPECT_EQ(point, Int2D(5, 3));
}

TEST(Int2D, IndexesOnlyItsTwoComponents) {
    Int2D point(5, 6);
    point[1] = 9;
    EXPECT_THROW(point[2], std::out_of_range);
    EXPECT_THROW(point[-1] = 0, std::out_of_range);
    EXPECT_EQ(point, Int2D(5, 9));
}

TEST(Int2D, HashesAndPrints) {
    EXPECT_EQ(Int2D(1, 2).GetHashCode(), 35);
    EXPECT_EQ(Short2D(1, -1).GetHashCode(), ~0x210021);
    EXPECT_EQ(Int2D(3, -4).ToString(), "Int2D(3, -4)");
    EXPECT_EQ(Short2D(3, -4).ToString(), "Short2D(3, -4)");
}

TEST(Short2D, CutsResultsToSixteenBits) {
    EXPECT_EQ(Short2D(Int2D(40000, -40000)), Short2D(-25536, 25536));
    EXPECT_EQ(Short2D(-32768, -5).Abs(), Short2D(-32768, 5));
    // The divisor is not cut: as 16 bits, 65537 would be 1 and leave the point unchanged.
    EXPECT_EQ(Short2D(30000, 7) / 65537, Short2D(0, 0));
    // The difference of 40000 wraps to -25536 before the length is taken.
    EXPECT_FLOAT_EQ(Short2D::Distance({-20000, 0}, {20000, 0}), 25536);
}

}  // namespace
}  // namespace Tavo::ToolKit
