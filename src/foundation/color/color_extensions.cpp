/*
 * Does the byte-colour arithmetic, and the grayscale of both kinds of colour. The byte operations
 * hand a per-channel formula to `PerChannel`, which runs it on all four channels, alpha included,
 * and narrows only the final result.
 */
#include "foundation/color/color_extensions.h"

#include <functional>

namespace Tavo::ToolKit::ColorExtensions {
namespace {

/// Applies the operation to each channel of the colours and keeps the low byte of its result.
template <class Operation, class... Operands>
Color32 PerChannel(Operation operation, Operands... colors) {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(operation(colors.r...)), byte(operation(colors.g...)), byte(operation(colors.b...)),
            byte(operation(colors.a...))};
}

}  // namespace

// 200 + 100 makes 300, which is kept as 44.
Color32 Add(Color32 color1, Color32 color2) { return PerChannel(std::plus(), color1, color2); }

// 10 - 20 makes -10, which is kept as 246.
Color32 Subtract(Color32 color1, Color32 color0) { return PerChannel(std::minus(), color1, color0); }

Color32 Multiply(Color32 color, Color32 factor) {
    // A share of 255 leaves the channel as it is; 128 * 128 / 255 is cut down to 64.
    return PerChannel([](int channel, int share) { return channel * share / 255; }, color, factor);
}

Color32 Multiply(Color32 color, float factor) {
    return PerChannel([factor](float channel) { return ToInt(channel * factor); }, color);
}

Color32 Multiply(Color32 color, int numerator, int denominator) {
    if (denominator == 0) return {};
    // Multiplying first keeps the fraction: 100 * 1 / 3 gives 33, where 1 / 3 alone would already
    // be 0.
    return PerChannel([=](int channel) { return WrappingDivide(WrappingMultiply(channel, numerator), denominator); },
                      color);
}

Color Grayscale(Color color, GrayscaleMode mode) {
    const float gray = ColorHelper::Grayscale(color.r, color.g, color.b, mode);
    return {gray, gray, gray, color.a};
}

Color32 Grayscale(Color32 color, GrayscaleMode mode) {
    const auto gray = static_cast<std::uint8_t>(ToInt(Grayscale(ToColor(color), mode).r * 255));
    return {gray, gray, gray, color.a};
}

}  // namespace Tavo::ToolKit::ColorExtensions
