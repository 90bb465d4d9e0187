/*
 * Checks rounding to the levels of low-depth formats, lookup in a palette, and dithering, which
 * replaces a pixel by its quantized value and passes the error on to pixels not yet visited.
 */
#include <gtest/gtest.h>

#include "imageprocessing/quantization/palettes.h"
#include "imageprocessing/quantization/pixmap_quantization.h"
#include "pixmap_samples.h"

namespace Tavo::ToolKit {
namespace {

using PixmapQuantization::DitherFloydSteinberg;

TEST(Palettes, RoundEveryChannelValueToItsNearestLevel) {
    for (int value = 0; value < 256; ++value) {
        // Levels are rounded, not cut: 128 * 15 / 255 = 7.53 goes to level 8, which is 136.
        const auto nearest = [value](int highest) {
            return static_cast<std::uint8_t>(std::round(std::round(value * highest / 255.0) * 255 / highest));
        };
        const auto c = static_cast<std::uint8_t>(value);
        EXPECT_EQ(Color32Palette::Rgba4444({c, c, c, c}),
                  (Color32{nearest(15), nearest(15), nearest(15), nearest(15)}));
        EXPECT_EQ(Color32Palette::Rgb565({c, c, c, c}), (Color32{nearest(31), nearest(63), nearest(31), 255}));
    }
    // Float channels are not clamped, so a negative one stays negative.
    EXPECT_EQ(ColorPalette::Rgba4444({-0.2f, 0.5f, 1, 0}), Color(-2 / 15.f, 8 / 15.f, 1, 0));
    EXPECT_EQ(ColorPalette::Rgb565({0.5f, 0.5f, 0, 0}), Color(16 / 31.f, 32 / 63.f, 0, 1));
}

TEST(Palettes, FindTheFirstNearestEntry) {
    // With alpha ignored the two black entries tie and the first wins; with it, 60 is nearer to 77
    // than 255 is.
    const Color32Palette palette({{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 60}});
    EXPECT_EQ(palette.FindRgb({10, 10, 10, 77}), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(palette.FindRgba({10, 10, 10, 77}), (Color32{0, 0, 0, 60}));
    EXPECT_EQ(ColorPalette({Color(0.5f, 0, 0), Color(0, 0, 0.4f)}).FindRgba(Colors::Black), Color(0, 0, 0.4f));
    // An empty palette hands the colour back.
    EXPECT_EQ(ColorPalette({}).FindRgb(Colors::Red), Colors::Red);
}

TEST(Dithering, SpreadsTheErrorOntoLaterPixels) {
    const auto dithered = [](TextureFormat format) {
        Pixmap map(4, 2, Color32{128, 128, 128, 255});
        DitherFloydSteinberg(map, format);
        return PixelsOf(map.Convert<int>([](Color32 pixel) { return pixel.g; }));
    };
    // 128 becomes 136, which is 8 too bright; 7/16 of that is taken off the right neighbour, and
    // 128 - 3.5 is nearest to 119.
    EXPECT_EQ(dithered(TextureFormat::RGBA4444), (std::vector{136, 119, 136, 119, 119, 136, 119, 136}));
    EXPECT_EQ(dithered(TextureFormat::RGBA32), std::vector(8, 128));
}

TEST(Dithering, KeepsTheAverageTone) {
    Pixmap map(40, 40, 0.3f);
    DitherFloydSteinberg(map, [](float tone) { return std::round(tone); });
    EXPECT_NEAR(std::ranges::count(map.Span(), 1.0f) / 1600.0, 0.3, 0.01);
}

}  // namespace
}  // namespace Tavo::ToolKit
