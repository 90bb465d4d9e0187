/*
 * Reduces a colour to a gray level, and a list of colours to a sum, an average or its extremes.
 * The extremes share `PickChannels`, while the byte sum and average share `SumDividedBy` and
 * differ in the divisor. An empty list makes the extremes throw, but gives a default colour for
 * the byte average.
 */
#include "foundation/color/color_helper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace Tavo::ToolKit::ColorHelper {
namespace {

template <class AnyColor, class Pick>
AnyColor PickChannels(std::span<const AnyColor> colors, Pick pick) {
    if (colors.empty()) throw std::out_of_range("The list of colours is empty");
    AnyColor best = colors.front();
    // Channels are picked separately, so the result may not be in the list: the maximum of (10,
    // 200, 0) and (90, 20, 0) is (90, 200, 0).
    for (const AnyColor& c : colors)
        best = {pick(best.r, c.r), pick(best.g, c.g), pick(best.b, c.b), pick(best.a, c.a)};
    return best;
}

Color32 SumDividedBy(std::span<const Color32> colors, std::size_t divisor) {
    const auto channel = [&](std::uint8_t Color32::* member) {
        const auto sum =
            std::transform_reduce(colors.begin(), colors.end(), std::uint64_t{0}, std::plus(), std::mem_fn(member));
        // Narrowed only after the division: 200 and 100 average to 150, but their plain sum of 300
        // is kept as 44. The divisor must not be zero.
        return static_cast<std::uint8_t>(sum / divisor);
    };
    return {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)};
}

}  // namespace

float Grayscale(float r, float g, float b, GrayscaleMode mode) {
    switch (mode) {
        case GrayscaleMode::Lightness: return (std::max({r, g, b}) + std::min({r, g, b})) * 0.5f;
        case GrayscaleMode::Luminosity: return 0.21f * r + 0.72f * g + 0.07f * b;
        // Weights the squares and then takes the root, so pure red gives about 0.49, not 0.241.
        case GrayscaleMode::Perceived: return std::sqrt(0.241f * r * r + 0.691f * g * g + 0.068f * b * b);
        case GrayscaleMode::W3C: return 0.299f * r + 0.587f * g + 0.114f * b;
        // Takes every mode without a case above, `Average` among them.
        default: return (r + g + b) / 3;
    }
}

Color Sum(std::span<const Color> colors) { return std::accumulate(colors.begin(), colors.end(), Colors::Clear); }
Color32 Sum(std::span<const Color32> colors) { return SumDividedBy(colors, 1); }

Color Average(std::span<const Color> colors) { return Sum(colors) / static_cast<float>(colors.size()); }
Color32 Average(std::span<const Color32> colors) {
    return colors.empty() ? Color32() : SumDividedBy(colors, colors.size());
}

Color Min(std::span<const Color> colors) { return PickChannels(colors, std::ranges::min); }
Color32 Min(std::span<const Color32> colors) { return PickChannels(colors, std::ranges::min); }
Color Max(std::span<const Color> colors) { return PickChannels(colors, std::ranges::max); }
Color32 Max(std::span<const Color32> colors) { return PickChannels(colors, std::ranges::max); }

}  // namespace Tavo::ToolKit::ColorHelper
