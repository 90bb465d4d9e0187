#pragma once

#include <cstdint>
#include <span>

#include "engine/math/color.h"

namespace Tavo::ToolKit {

/// The formulas by which a colour becomes a grey.
enum class GrayscaleMode { Lightness = 0, Luminosity = 1, Average = 2, Perceived = 3, W3C = 4 };

/// Greys, lists of colours taken channel by channel, and colours packed into an int.
namespace ColorHelper {

float Grayscale(float r, float g, float b, GrayscaleMode mode = GrayscaleMode::Average);

/// Bytes wrap round.
Color Sum(std::span<const Color> colors);
Color32 Sum(std::span<const Color32> colors);

/// Of no colours: not-a-number in floats, zero in bytes.
Color Average(std::span<const Color> colors);
Color32 Average(std::span<const Color32> colors);

// These throw std::out_of_range for an empty list.
Color Min(std::span<const Color> colors);
Color32 Min(std::span<const Color32> colors);
Color Max(std::span<const Color> colors);
Color32 Max(std::span<const Color32> colors);

/// Red is the lowest byte, alpha the highest.
constexpr int ToRgba(Color32 color) { return color.r | color.g << 8 | color.b << 16 | color.a << 24; }

constexpr Color32 FromRgba(int value) {
    const auto byte = [value](int index) { return static_cast<std::uint8_t>(value >> 8 * index); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

}  // namespace ColorHelper
}  // namespace Tavo::ToolKit
