/*
 * Checks how weighted sums are turned back into pixel values. Single values go through a helper
 * that adds a value with a weight and reads the total back into the same type.
 */
#include "imageprocessing/accumulation/accumulator.h"

#include <gtest/gtest.h>

namespace Tavo::ToolKit {
namespace {

template <class T>
T Scaled(T value, float weight) {
    Accumulator<T> sum;
    sum.Add(value, weight);
    sum.SetTo(value, 1);
    return value;
}

TEST(Accumulator, IntegersRoundAwayFromZeroAndClamp) {
    // 5 * 0.5 = 2.5 rounds to 3, and the -2.5 below to -3.
    EXPECT_EQ(Scaled<std::uint8_t>(5, 0.5f), 3);
    EXPECT_EQ(Scaled<std::uint8_t>(200, 1.5f), 255);
    EXPECT_EQ(Scaled<std::uint8_t>(10, -1), 0);
    EXPECT_EQ(Scaled<std::int8_t>(-5, 0.5f), -3);
    EXPECT_EQ(Scaled<std::int8_t>(100, -2), -128);
    // The sum is kept as a float, which cannot hold 16777217.
    EXPECT_EQ(Scaled<int>(16777217, 1), 16777216);
    EXPECT_EQ(Scaled<std::uint32_t>(UINT32_MAX, 1), UINT32_MAX);
    EXPECT_EQ(Scaled<std::int64_t>(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(Scaled<std::uint64_t>(3, -1), 0u);
    EXPECT_EQ(Scaled<std::int16_t>(3, NAN), 0);
}

TEST(Accumulator, FloatsAreStoredAsComputed) {
    EXPECT_EQ(Scaled(1.25, 2), 2.5);
    EXPECT_EQ(Scaled(Vector3(1, -2, 300), 1.5f), Vector3(1.5f, -3, 450));
}

TEST(Accumulator, SpreadsAColourErrorChannelByChannel) {
    Color32Accumulator error;
    error.Set({10, 20, 30, 40}, 1);
    error.Add({20, 20, 20, 20}, -1);
    Color32 middle{100, 100, 100, 100};
    Color32 extremes{1, 0, 254, 255};
    // The error is (-10, 0, 10, 20), so 0.4375 of it is (-4.375, 0, 4.375, 8.75), and 100 becomes
    // 96, 100, 104 and 109.
    error.AddTo(middle, 0.4375f);
    error.AddTo(extremes, 0.4375f);
    EXPECT_EQ(middle, (Color32{96, 100, 104, 109}));
    EXPECT_EQ(extremes, (Color32{0, 0, 255, 255}));
}

TEST(Accumulator, FlagsNeedHalfTheWeight) {
    EXPECT_TRUE(Scaled(true, 0.5f));
    EXPECT_FALSE(Scaled(true, 0.49f));
    bool target = true;
    // An empty sum leaves a set flag set.
    BoolAccumulator().AddTo(target, 1);
    EXPECT_TRUE(target);
}

}  // namespace
}  // namespace Tavo::ToolKit
