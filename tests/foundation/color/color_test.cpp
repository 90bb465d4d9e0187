/*
 * Checks colour arithmetic on bytes, grey formulas, per-channel list functions and conversion to
 * and from hue, saturation and value. Byte results drop their fraction and wrap modulo 256 instead
 * of saturating, and the expected numbers depend on that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/color/color_extensions.h"
#include "foundation/color/color_hsv.h"

namespace Tavo::ToolKit {
namespace {

TEST(ColorExtensions, BytesWrapAndTruncate) {
    using namespace ColorExtensions;
    const Color32 color{200, 10, 0, 255};
    // 200 + 100 is 300, which wraps to 44; alpha 255 + 255 wraps to 254.
    EXPECT_EQ(Add(color, {100, 0, 0, 255}), (Color32{44, 10, 0, 254}));
    EXPECT_EQ(Subtract(color, {0, 20, 0, 0}), (Color32{200, 246, 0, 255}));
    // Bytes multiply as fractions of 255: 200 * 128 / 255 is 100.4, cut to 100.
    EXPECT_EQ(Multiply(color, Color32{128, 128, 128, 255}), (Color32{100, 5, 0, 255}));
    EXPECT_EQ(Multiply(color, 2.0f), (Color32{144, 20, 0, 254}));
    EXPECT_EQ(Multiply(color, 2, 3), (Color32{133, 6, 0, 170}));
    // A zero divisor gives the default colour instead of trapping.
    EXPECT_EQ(Multiply(color, 2, 0), Color32());
    EXPECT_EQ(Grayscale(SetA(color, 9), GrayscaleMode::W3C), (Color32{65, 65, 65, 9}));
}

TEST(ColorHelper, MakesGreysByEachFormula) {
    using enum GrayscaleMode;
    const struct {
        GrayscaleMode mode;
        // For example, Lightness is (1 + 0.25) / 2, the mean of the largest and smallest channel.
        float gray;
    } cases[] = {{Lightness, 0.625f}, {Luminosity, 0.5875f}, {Average, 0.5833f}, {Perceived, 0.6465f}, {W3C, 0.621f}};
    for (const auto& [mode, gray] : cases) EXPECT_NEAR(ColorHelper::Grayscale(1, 0.5f, 0.25f, mode), gray, 1e-4);
}

TEST(ColorHelper, TakesListsChannelByChannel) {
    const std::vector<Color32> colors{{200, 1, 9, 255}, {101, 4, 0, 255}};
    EXPECT_EQ(ColorHelper::Sum(colors), (Color32{45, 5, 9, 254}));
    // The average is taken from the unwrapped total, 301 / 2 = 150, not from the 45 that Sum
    // returns.
    EXPECT_EQ(ColorHelper::Average(colors), (Color32{150, 2, 4, 255}));
    EXPECT_EQ(ColorHelper::Min(colors), (Color32{101, 1, 0, 255}));
    EXPECT_EQ(ColorHelper::Max(colors), (Color32{200, 4, 9, 255}));
    EXPECT_EQ(ColorHelper::Average(std::vector<Color32>()), Color32());
    EXPECT_THROW(ColorHelper::Min(std::vector<Color>()), std::out_of_range);
    EXPECT_EQ(ColorHelper::ToRgba({1, 2, 3, 4}), 0x04030201);
    EXPECT_EQ(ColorHelper::FromRgba(ColorHelper::ToRgba(colors[0])), colors[0]);
}

TEST(ColorHsv, ConvertsBothWaysAndWrapsTheHue) {
    // The step samples about 4,000 colours across the range. The top byte stays 0, so an alpha of
    // 0 has to survive the round trip as well.
    for (int rgb = 0; rgb < 1 << 24; rgb += 4099) {
        const Color32 color = ColorHelper::FromRgba(rgb);
        ASSERT_EQ(static_cast<Color32>(ColorHsv(color)), color) << rgb;
    }
    EXPECT_FLOAT_EQ(ColorHsv(Colors::Blue).Hue, 2.0f / 3);
    // Hue -0.25 counts as 0.75, halfway from blue to magenta, even without Sanitize.
    EXPECT_EQ(static_cast<Color>(ColorHsv(-0.25f, 1, 1)), Color(0.5f, 0, 1));

    ColorHsv wild(-0.25f, 1.5f, -1);
    wild.Sanitize();
    EXPECT_EQ(Vector3(wild.Hue, wild.Saturation, wild.Value), Vector3(0.75f, 1, 0));
}

}  // namespace
}  // namespace Tavo::ToolKit
