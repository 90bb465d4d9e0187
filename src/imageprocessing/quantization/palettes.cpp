/*
 * Reduces single colours in two independent ways: by searching a stored palette for the closest
 * entry, or by rounding channels to the levels of a 16-bit layout. The searches share one
 * template, which squares differences in the palette's distance type, int or float. The rounding
 * functions are static, so they can be passed on as converters without a palette object.
 */
#include "imageprocessing/quantization/palettes.h"

#include <cmath>
#include <cstdint>

namespace Tavo::ToolKit {
namespace {

enum class Alpha { Ignored, Measured };

template <class Pixel, class Distance>
Pixel FindNearest(const PixelArray<Pixel>& palette, Pixel color, Distance bound, Alpha alpha) {
    const auto square = [](Distance difference) { return difference * difference; };
    Pixel nearest = color;
    for (const Pixel& entry : palette) {
        Distance distance = square(entry.r - color.r) + square(entry.g - color.g) + square(entry.b - color.b);
        if (alpha == Alpha::Measured) distance += square(entry.a - color.a);
        // An entry must beat the starting bound, so a float colour whose nearest entry has a
        // squared distance of 5 or more comes back unchanged.
        if (distance < bound) {
            bound = distance;
            nearest = entry;
        }
    }
    return nearest;
}

float ToLevel(float channel, float factor) { return std::trunc(channel * factor + 0.5f) / factor; }

// The result is spread over 0 to 255 again. With the 4-bit factor, 200 gives 11.76, level 12, then
// 204.
std::uint8_t ToLevel(std::uint8_t channel, float factor) {
    const int level = static_cast<int>(static_cast<float>(channel) * factor + 0.5f);
    // Adding a half also keeps a quotient just below a whole number from being cut to the value
    // beneath.
    return static_cast<std::uint8_t>(static_cast<float>(level) / factor + 0.5f);
}

}  // namespace

Color32 Color32Palette::FindRgb(Color32 color) const {
    return FindNearest(palette, color, BestDistance, Alpha::Ignored);
}

Color32 Color32Palette::FindRgba(Color32 color) const {
    return FindNearest(palette, color, BestDistance, Alpha::Measured);
}

Color32 Color32Palette::Rgba4444(Color32 color) {
    return {ToLevel(color.r, Color4Factor), ToLevel(color.g, Color4Factor), ToLevel(color.b, Color4Factor),
            ToLevel(color.a, Color4Factor)};
}

Color32 Color32Palette::Rgb565(Color32 color) {
    return {ToLevel(color.r, Color5Factor), ToLevel(color.g, Color6Factor), ToLevel(color.b, Color5Factor), 255};
}

Color ColorPalette::FindRgb(Color color) const { return FindNearest(palette, color, BestDistance, Alpha::Ignored); }

Color ColorPalette::FindRgba(Color color) const { return FindNearest(palette, color, BestDistance, Alpha::Measured); }

Color ColorPalette::Rgba4444(Color color) {
    return {ToLevel(color.r, Color4Factor), ToLevel(color.g, Color4Factor), ToLevel(color.b, Color4Factor),
            ToLevel(color.a, Color4Factor)};
}

Color ColorPalette::Rgb565(Color color) {
    return {ToLevel(color.r, Color5Factor), ToLevel(color.g, Color6Factor), ToLevel(color.b, Color5Factor), 1};
}

}  // namespace Tavo::ToolKit
