/*
 * Checks integer rectangles held as a position and a size. A size may be negative, which marks a
 * flipped rectangle; this serves as the empty start for growing bounds and as the result of an
 * intersection that finds no overlap.
 */
#include "foundation/geometry/int_rect.h"

#include <gtest/gtest.h>

namespace Tavo::ToolKit {
namespace {

TEST(IntRect, EmptyGrowsToTheBoundsOfWhatItEncapsulates) {
    IntRect bounds = IntRect::Empty();
    EXPECT_TRUE(bounds.IsFlipped());
    bounds.Encapsulate(3, 7);
    // The first point became both corners, so this one stretches the bounds to (-2, 4) and (3, 7).
    bounds.Encapsulate(-2, 4);
    EXPECT_EQ(bounds, IntRect::FromCorners({-2, 4}, {3, 7}));
}

TEST(IntRect, TestsIncludeTheFarEdge) {
    const IntRect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.Contains(Int2D(10, 5)));
    EXPECT_FALSE(rect.Contains(Int2D(10, 5), false));
    EXPECT_TRUE(rect.Contains(IntRect(5, 5, 5, 5)));
    EXPECT_FALSE(rect.Contains(IntRect(5, 5, 6, 5)));
    EXPECT_TRUE(rect.Overlaps({10, 10, 5, 5}));
    EXPECT_FALSE(rect.Overlaps({11, 0, 5, 5}));
}

TEST(IntRect, StaysFlipped) {
    const IntRect flipped = IntRect(0, 0, 2, 3).Intersection({5, 8, 5, 5});
    // The near corner is the larger of the two, (5, 8), and the far one the smaller, (2, 3), hence
    // the size -3, -5.
    EXPECT_EQ(flipped.ToString(), "IntRect(5, 8, -3, -5)");
    EXPECT_EQ(flipped.Abs(), IntRect(2, 3, 3, 5));
    EXPECT_EQ(flipped.Area(), 15);
    EXPECT_EQ(flipped.Center(), Vector2(3.5f, 5.5f));
}

TEST(IntRect, MovesKeepTheSizeAndResizesKeepThePosition) {
    IntRect rect(1, 1, 3, 3);
    rect.SetX(4);
    rect.SetWidth(5);
    rect.Move(0, 2);
    // Each side moves by the amount: x 4 - 1 = 3 and width 5 + 2 = 7, while height 3 - 2 = 1.
    rect.Expand(1, -1);
    EXPECT_EQ(rect, IntRect(3, 4, 7, 1));
}

TEST(IntRect, RoundsFromFloatRectangles) {
    EXPECT_EQ(IntRect::Round({0.5f, 1.5f, 2.5f, 2.5f}), IntRect(0, 2, 2, 2));
    // Floor shrinks inward: 0.2 goes up to 1 and the far edge 1.7 down to 1. Ceil grows outward to
    // 0 and 2.
    EXPECT_EQ(IntRect::Floor({0.2f, 0.2f, 1.5f, 1.5f}), IntRect(1, 1, 0, 0));
    EXPECT_EQ(IntRect::Ceil({0.2f, 0.2f, 1.5f, 1.5f}), IntRect(0, 0, 2, 2));
    EXPECT_EQ(IntRect(Rect{-1.7f, 1.7f, 1.9f, 2.9f}), IntRect(-1, 1, 1, 2));
}

}  // namespace
}  // namespace Tavo::ToolKit
