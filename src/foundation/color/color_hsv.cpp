/*
 * Converts colours between channels and hue, saturation and value. The way in takes the hue from
 * the strongest channel, the way back picks one of six sectors of the hue circle, and both wrap
 * the hue alike. Alpha passes through the two conversions unchanged.
 */
#include "foundation/color/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace Tavo::ToolKit {
namespace {

// The remainder keeps the sign of its argument, so one is added and it is taken again: -0.25 gives
// 0.75.
float WrapHue(float hue) { return std::fmod(std::fmod(hue, 1.0f) + 1, 1.0f); }

float HueOf(Color color, float max, float range) {
    if (color.r == max) return WrapHue((color.g - color.b) / (6 * range));
    if (color.g == max) return WrapHue((color.b - color.r) / (6 * range) + 1.0f / 3);
    return WrapHue((color.r - color.g) / (6 * range) + 2.0f / 3);
}

}  // namespace

ColorHsv::ColorHsv(Color color) : Value(std::max({color.r, color.g, color.b})), Alpha(color.a) {
    const float range = Value - std::min({color.r, color.g, color.b});
    // A grey keeps hue and saturation at 0, and HueOf never divides by a zero range.
    if (range == 0) return;
    Hue = HueOf(color, Value, range);
    Saturation = range / Value;
}

ColorHsv::operator Color() const {
    const float saturation = Clamp01(Saturation);
    const float high = Clamp01(Value);
    if (saturation == 0) return {high, high, high, Alpha};

    const float sixths = WrapHue(Hue) * 6;
    const float within = sixths - std::floor(sixths);
    const float low = high * (1 - saturation);
    const float falling = high * (1 - saturation * within);
    const float rising = high * (1 - saturation * (1 - within));
    // Hue 0.5 at full saturation and value gives sixths 3 and within 0, so low is 0, falling is 1
    // and the result is cyan.
    switch (FloorToInt(sixths)) {
        case 1: return {falling, high, low, Alpha};
        case 2: return {low, high, rising, Alpha};
        case 3: return {low, falling, high, Alpha};
        case 4: return {rising, low, high, Alpha};
        case 5: return {high, low, falling, Alpha};
        default: return {high, rising, low, Alpha};
    }
}

void ColorHsv::Sanitize() { *this = {WrapHue(Hue), Clamp01(Saturation), Clamp01(Value), Clamp01(Alpha)}; }

}  // namespace Tavo::ToolKit
