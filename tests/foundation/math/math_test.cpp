/*
 * Exercises the geometry helpers with small inputs whose answers can be worked out by hand:
 * rectangles and matrices first, then distances and intersections, number packing, and spline
 * weights. The cases lean towards the edges, such as a segment without length, parallel lines,
 * input out of range and curves with too few points. Exact comparison is used where the results
 * are exact in binary, and a tolerance elsewhere.
 */
#include <gmock/gmock.h>

#include <string>

#include "foundation/math/math_utils.h"
#include "foundation/math/spline.h"
#include "foundation/math/vector_extensions.h"

namespace Tavo::ToolKit {
namespace {

TEST(VectorExtensions, GrowsRectangles) {
    using namespace VectorExtensions;
    const Rect square{0, 0, 10, 10};
    // The margin is added on both sides, so the width becomes 10 + 2 * 1 = 12 and the height 10 +
    // 2 * 2 = 14.
    EXPECT_EQ(Expand(square, 1, 2), (Rect{-1, -2, 12, 14}));
    EXPECT_EQ(Encapsulate(square, Vector2(-5, 12)), (Rect{-5, 0, 15, 12}));
    EXPECT_EQ(Encapsulate(square, Rect{8, -1, 4, 2}), (Rect{0, -1, 12, 11}));
    // A corner number past the last one wraps round instead of failing.
    EXPECT_EQ(GetVertex(square, 0, 5), Vector2(0, 10));
    // The depth values 3 and 4 drop out again on the way back to a rectangle.
    EXPECT_EQ(ToRect(ToBounds(square, 3, 4)), square);
}

TEST(VectorExtensions, TakesAMatrixApart) {
    using namespace VectorExtensions;
    const Quaternion rotation = FromEuler(10, 200, 30);
    const Matrix4 matrix = Trs({1, 2, 3}, rotation, {4, 5, 6});
    EXPECT_EQ(ExtractPosition(matrix), Vector3(1, 2, 3));
    // The angle between the rotations is compared, not their components, because a quaternion and
    // its negative stand for the same rotation.
    EXPECT_NEAR(Angle(ExtractRotation(matrix), rotation), 0, 1e-3);
    EXPECT_NEAR(Max(Absolute(Divide(ExtractScale(matrix), Vector3(4, 5, 6)) - 1.0f)), 0, 1e-5);
}

TEST(MathUtils, MeasuresToTheNearestPointOfASegment) {
    // The point comes last. A segment of no length counts as a single point, a case where
    // projecting onto its direction would divide by zero.
    EXPECT_EQ(MathUtils::DistanceToSegment({}, {}, {3, 4, 0}), 5);
    // The nearest point is held to the segment's end, giving 15 - 10 = 5; the endless line would
    // give 0.
    EXPECT_EQ(MathUtils::DistanceToSegment({}, {10, 0, 0}, {15, 0, 0}), 5);
    EXPECT_EQ(MathUtils::DistanceToSegment({}, {10, 0, 0}, {5, 2, 0}), 2);
}

TEST(MathUtils, IntersectsSegmentsAndLines) {
    // The first segment always runs from (0, 0) to (10, 0). A second one that begins at its start
    // meets it, one that begins at its end does not, and one that passes through that end does.
    const struct {
        const char* second;
        Vector2 start, end;
        bool meets;
    } cases[] = {
        {"crossing", {5, -5}, {5, 5}, true},          {"from the start", {0, 0}, {0, 5}, true},
        {"from the end", {10, 0}, {10, 5}, false},    {"parallel", {0, 1}, {10, 1}, false},
        {"through the end", {10, -1}, {10, 1}, true}, {"too short", {5, -5}, {5, -1}, false},
    };
    for (const auto& [second, start, end, meets] : cases)
        EXPECT_EQ(MathUtils::LinesIntersect({0, 0}, {10, 0}, start, end), meets) << second;
    // Both lines are taken as endless: they meet at (4, 4), beyond either pair of points.
    EXPECT_EQ(MathUtils::LineLineIntersection({0, 0}, {1, 1}, {4, 0}, {4, 1}), Vector2(4, 4));
}

TEST(MathUtils, PacksFloatsAndBits) {
    // Input above the range saturates the first channel instead of wrapping round to zero.
    EXPECT_EQ(MathUtils::EncodeFloatRgba(2), Vector4(1, 0, 0, 0));
    for (const float value : {0.0f, 0.123456f, 0.5f})
        EXPECT_NEAR(MathUtils::DecodeFloatRgba(MathUtils::EncodeFloatRgba(value)), value, 1e-6);
    // The first item lands in the highest bit: 8 + 4 + 0 + 1 = 13. Items are not cut down to one
    // bit, so {3, 0} gives 3 * 2 + 0 = 6.
    EXPECT_EQ(BitMask::Make({1, 1, 0, 1}), 13u);
    EXPECT_EQ(BitMask::Make({3, 0}), 6u);
}

TEST(Spline, WeighsTheControlPoints) {
    const struct {
        SplineType type;
        Vector4 halfway;
    } cases[] = {
        {SplineType::Linear, {0, 0.5f, 0.5f, 0}},
        {SplineType::Cubic, {-0.125f, 0.625f, 0.625f, -0.125f}},
        {SplineType::Catmull, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
        {SplineType::Hermite, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
    };
    for (const auto& [type, halfway] : cases) {
        const SplineInterpolator spline(type);
        // At 0 and 1 the whole weight lies on one of the two middle points, so the curve passes
        // through them; the outer two merely bend it.
        EXPECT_EQ(spline[0], Vector4(0, 1, 0, 0));
        EXPECT_EQ(spline[0.5f], halfway);
        EXPECT_EQ(spline[1], Vector4(0, 0, 1, 0));
    }

    SplineInterpolator hermite(SplineType::Hermite);
    EXPECT_EQ(hermite(0.5f, 0, 1), Vector4(-0.125f, 0.75f, 0.375f, 0));
    // Full tension removes the tangents and leaves an even mix of the middle points. The bias left
    // out here keeps the value 1 stored by the call before.
    EXPECT_EQ(hermite(0.5f, 1), Vector4(0, 0.5f, 0.5f, 0));
    EXPECT_EQ(hermite.Bias(), 1);
}

TEST(Spline, DoublesTheEndPoints) {
    // The first and last points are repeated to fill the windows at the ends, so n points give n -
    // 1 windows and a lone point gives none.
    const struct {
        std::string points, windows;
    } cases[] = {{"", ""}, {"a", ""}, {"ab", "aabb "}, {"abcd", "aabc abcd bcdd "}};
    for (const auto& [points, windows] : cases) {
        CurveSegmentIterator<char> segment(points);
        std::string seen;
        while (segment.MoveNext()) seen += {segment.Point0, segment.Point1, segment.Point2, segment.Point3, ' '};
        EXPECT_EQ(seen, windows);
        // Asking again after the end must stay false and not start over.
        EXPECT_FALSE(segment.MoveNext());
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
