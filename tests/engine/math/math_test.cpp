/*
 * Pins down the numeric behaviour of the math library: scalar conversions, vectors, rotations,
 * matrices, shapes, colours, curves and random numbers. Several tests run a table of inputs
 * through one function, and the failing input is streamed into the message. Exact comparison is
 * used where the result must be exact, and a small tolerance where rounding is expected. The tests
 * share no state, so each can run alone. Together they also fix conventions that callers depend
 * on, such as rotation order and which limits are excluded.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/matrix.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"

namespace Tavo {
namespace {

// The tolerance is an absolute distance, so one matcher serves each type that has a Distance
// overload. It suits results of ordinary size, not very large coordinates.
MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 1e-3f; }

TEST(Scalar, ConvertsToIntWithHalvesToEvenAndWithoutOverflow) {
    const struct {
        double value;
        int truncated, rounded;
    } cases[] = {
        {0.5, 0, 0},
        {1.5, 1, 2},
        {2.5, 2, 2},
        {-1.5, -1, -2},
        {-2.5, -2, -2},
        {2147483647.2, INT_MAX, INT_MAX},
        {3e9, INT_MIN, INT_MIN},
        {-3e9, INT_MIN, INT_MIN},
        {NAN, INT_MIN, INT_MIN},
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both round to 2. Values outside the range of
    // int, and NaN, give INT_MIN, while 2147483647.2 still truncates to INT_MAX.
    for (const auto& [value, truncated, rounded] : cases) {
        EXPECT_EQ(ToInt(value), truncated) << value;
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
    // The true quotient, 2147483648, does not fit an int, and the plain operator would be
    // undefined here. The wrapped result is INT_MIN with remainder 0.
    EXPECT_EQ(WrappingDivide(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(WrappingRemainder(INT_MIN, -1), 0);
    EXPECT_THROW(WrappingDivide(1, 0), std::domain_error);
}

TEST(Scalar, WrapsNegativeValuesAndAngles) {
    EXPECT_EQ(Repeat(-1, 4), 3);
    // The value climbs to 4 and comes back, so 5 lands on 8 - 5 = 3.
    EXPECT_EQ(PingPong(5, 4), 3);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(10, 350), -20);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    // The starting speed alone would cover more than 8 of the 10 units in the first frame, which
    // tempts the damping to overshoot. The 120 frames last 2 seconds, ten times the smoothing
    // time.
    float velocity = 500;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Vector, HasNoDirectionWithoutLength) {
    // Zero length would mean dividing zero by zero, so these cases have defined results instead of
    // NaN.
    EXPECT_EQ(Normalized(Vector3(0)), Vector3(0));
    EXPECT_EQ(Angle(Vector2(0), Vector2(1, 0)), 0);
    EXPECT_EQ(MoveTowards(Vector2(1), Vector2(1), 0), Vector2(1));
    EXPECT_FLOAT_EQ(SignedAngle(Vector2(0, 2), Vector2(1, 0)), -90);
}

TEST(Quaternion, TurnsAboutZThenXThenY) {
    EXPECT_THAT(FromEuler(0, 0, 90) * Axis::Right, IsNear(Axis::Up));
    // Z takes right to up, then X takes up to forward, and in the next line Y takes forward back
    // to right. Another order would end on a different axis.
    EXPECT_THAT(FromEuler(90, 0, 90) * Axis::Right, IsNear(Axis::Forward));
    EXPECT_THAT(FromEuler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
}

TEST(Quaternion, GivesEulerAnglesBackWithinOneTurn) {
    const struct {
        Vector3 given, read;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 0, 200}, {0, 0, 200}},
        {{0, 180, 0}, {0, 180, 0}},   {{0, 0, 360}, {0, 0, 0}},           {{90, 50, 20}, {90, 30, 0}},
    };
    // Angles are read back from 0 up to 360, so -10 returns as 350 and 360 as 0. With X at 90, Y
    // and Z turn about the same axis: only 50 - 20 = 30 can be recovered, and it is reported as Y.
    for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read));
}

TEST(Quaternion, LooksAlongADirectionAndBlendsTheShortWay) {
    const Quaternion turn = FromEuler(25, 140, 60);
    EXPECT_NEAR(Angle(LookRotation(turn * Axis::Forward, turn * Axis::Up), turn), 0, 1e-3);
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
    // From 350 to 30 the short way is 40 degrees through zero, so the middle is 10. The long way
    // would give 190.
    EXPECT_NEAR(ToEuler(Lerp(FromEuler(0, 0, 350), FromEuler(0, 0, 30), 0.5f)).z, 10, 1e-3);
}

TEST(Matrix, ScalesThenRotatesThenMoves) {
    const Matrix4 matrix = Trs({10, 0, 0}, FromEuler(0, 0, 90), {2, 1, 1});
    // Right is stretched to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2, 0). The vector in
    // the next line skips the move.
    EXPECT_THAT(MultiplyPoint(matrix, Axis::Right), IsNear(Vector3(10, 2, 0)));
    EXPECT_THAT(MultiplyVector(matrix, Axis::Right), IsNear(Vector3(0, 2, 0)));
    EXPECT_THAT(MultiplyPoint(Inverse(matrix), {10, 2, 0}), IsNear(Axis::Right));
    // A scale of zero cannot be undone, and the zero matrix is the answer for that.
    EXPECT_EQ(Inverse(ScaleMatrix({1, 0, 1})), Matrix4(0));
    // Depth runs along positive z: the near distance 1 maps to -1.
    EXPECT_THAT(MultiplyPoint(Ortho(0, 4, 0, 2, 1, 9), {4, 0, 1}), IsNear(Vector3(1, -1, -1)));
}

TEST(Rect, KeepsTheOppositeEdge) {
    Rect rect{0, 0, 10, 10};
    // Moving one edge changes the size, not the opposite edge: the width becomes 10 - 4 = 6. The
    // left edge belongs to the rectangle, the right edge at 10 does not.
    rect.SetXMin(4);
    rect.SetYMax(6);
    EXPECT_EQ(rect, (Rect{4, 0, 6, 6}));
    EXPECT_TRUE(rect.Contains({4, 0}));
    EXPECT_FALSE(rect.Contains({10, 0}));
}

TEST(Bounds, MeetsRaysAndFollowsTransforms) {
    const Bounds flat{{0, 0, 5}, {2, 1, 0}};
    // The ray grazes the edge of a box without depth and still counts. The distance is in world
    // units, 5, although the direction has length 3.
    EXPECT_EQ(flat.DistanceAlong(Ray({2, 0, 0}, {0, 0, 3})), 5);
    EXPECT_FALSE(flat.DistanceAlong(Ray({3, 0, 0}, Axis::Forward)));
    EXPECT_FALSE(flat.DistanceAlong(Ray({0, 0, 0}, Axis::Back)));
    EXPECT_THAT(flat.Transformed(RotationMatrix(FromEuler(0, 0, 90))).extents, IsNear(Vector3(1, 2, 0)));
}

TEST(Color, ReadsHtmlNotation) {
    const struct {
        const char* text;
        Color32 color;
    } cases[] = {
        {"#f80", {255, 136, 0, 255}},    {"#F804", {255, 136, 0, 68}},   {"#0a1B2c", {10, 27, 44, 255}},
        {"#0a1b2c3d", {10, 27, 44, 61}}, {"Orange", {255, 165, 0, 255}},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(ToColor32(ParseHtmlColor(text).value()), color) << text;
    // The signs in "#-1-1-1" matter because a lenient number parser would read each pair as -1.
    for (const char* bad : {"", "#", "#12345", "#12g", "#-1-1-1", "123456", "#123456789"})
        EXPECT_FALSE(ParseHtmlColor(bad)) << bad;
    // Channels are clamped first, and 0.5 becomes 127.5, rounded up to 80 in hexadecimal.
    EXPECT_EQ(ToHtmlColor({2, -1, 0.5f}), "#FF0080FF");
}

TEST(Curve, FollowsItsTangentsAndIsLevelBeyondItsKeys) {
    // Each key holds time, value, incoming and outgoing slope, and the keys are out of order on
    // purpose. Halfway from 2 to 4 the value is 2 + 4 + 0.125 * 2 * 6 = 7.5. The infinite slope
    // holds 8 until the key at 5.
    const Curve curve{{4, 8, 0, Infinity}, {2, 4, 0, 6}, {5, 1, 0, 0}};
    const struct {
        float time, value;
    } cases[] = {{0, 4}, {2, 4}, {3, 7.5f}, {4, 8}, {4.9f, 8}, {5, 1}, {9, 1}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 0, 5, 8).Evaluate(2), 2);
}

TEST(Gradient, BlendsColourAndAlphaByTheirOwnKeys) {
    // Colour and alpha have separate key times. At 0.25 the colour is a quarter of the way to
    // blue, while alpha is still before its first key at 0.5 and stays 1.
    const Gradient gradient{{{Colors::Blue, 1}, {Colors::Red, 0}}, {{1, 0.5f}, {0, 1}}};
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 1));
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0.25f, 0, 0.75f, 0.5f));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Colors::White);
}

TEST(RandomSource, RepeatsForASeedAndLeavesOutTheSecondLimit) {
    RandomSource source(7);
    EXPECT_EQ(source.NextBits(), RandomSource(7).NextBits());
    std::set<int> rising, falling;
    for (int i = 0; i < 200; ++i) {
        rising.insert(source.Range(-1, 2));
        // The second limit is left out even when it is the lower one, so this yields 0, 1 and 2.
        falling.insert(source.Range(2, -1));
        ASSERT_LE(Length(source.InUnitCircle()), 1.0001f);
        // The span between these limits does not fit an int, so the range has to be computed in a
        // wider or unsigned type.
        ASSERT_LT(source.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_THAT(rising, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(source.Range(3, 3), 3);
}

}  // namespace
}  // namespace Tavo
