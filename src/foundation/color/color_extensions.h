#pragma once

#include <concepts>
#include <cstdint>

#include "engine/math/color.h"
#include "foundation/color/color_helper.h"

/// Channel arithmetic on both kinds of colour. Floats are not clamped, and bytes wrap round instead of saturating.
namespace Tavo::ToolKit::ColorExtensions {

template <class T>
concept AnyColor = std::same_as<T, Color> || std::same_as<T, Color32>;

inline Color Add(Color color1, Color color2) { return color1 + color2; }
Color32 Add(Color32 color1, Color32 color2);

inline Color Subtract(Color color1, Color color0) { return color1 - color0; }
Color32 Subtract(Color32 color1, Color32 color0);

inline Color Multiply(Color color, Color factor) { return color * factor; }
inline Color Multiply(Color color, float factor) { return color * factor; }
Color32 Multiply(Color32 color, Color32 factor);
Color32 Multiply(Color32 color, float factor);

/// A denominator of zero gives transparent black.
Color32 Multiply(Color32 color, int numerator, int denominator);

/// Keeps the alpha.
Color Grayscale(Color color, GrayscaleMode mode = GrayscaleMode::Average);
Color32 Grayscale(Color32 color, GrayscaleMode mode = GrayscaleMode::Average);

template <AnyColor T>
constexpr bool SameAs(const T& color0, const T& color1) {
    return color0 == color1;
}

// Copies with one channel replaced.
template <AnyColor T>
[[nodiscard]] constexpr T SetR(T color, decltype(T::r) value) {
    return {value, color.g, color.b, color.a};
}
template <AnyColor T>
[[nodiscard]] constexpr T SetG(T color, decltype(T::g) value) {
    return {color.r, value, color.b, color.a};
}
template <AnyColor T>
[[nodiscard]] constexpr T SetB(T color, decltype(T::b) value) {
    return {color.r, color.g, value, color.a};
}
template <AnyColor T>
[[nodiscard]] constexpr T SetA(T color, decltype(T::a) value) {
    return {color.r, color.g, color.b, value};
}

}  // namespace Tavo::ToolKit::ColorExtensions
