#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/color.h"

namespace Tavo::ToolKit {

// What a brush pixel `s` makes of the canvas pixel `d` beneath it. Neither is premultiplied; divisions truncate.

constexpr Color32 PaintOp_Erase(Color32 s, Color32 d) {
    d.a = static_cast<std::uint8_t>(d.a * (255 - s.a) / 255);
    return d;
}

constexpr Color32 PaintOp_AlphaBlend(Color32 s, Color32 d) {
    if (s.a == 255) return s;
    if (d.a == 0) return s.a == 0 ? Color32() : s;
    const unsigned above = 255 * s.a;
    const unsigned below = d.a * (255 - s.a);
    const unsigned total = above + below;
    // Most of a stroke lands on its own colour, which needs no division.
    const auto mix = [=](std::uint8_t top, std::uint8_t bottom) {
        return top == bottom ? top : static_cast<std::uint8_t>((above * top + below * bottom) / total);
    };
    return {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<std::uint8_t>(total / 255)};
}

/// Blends the colour, but never gets more opaque than the brush or the canvas was.
constexpr Color32 PaintOp_AlphaMax(Color32 s, Color32 d) {
    Color32 blended = PaintOp_AlphaBlend(s, d);
    blended.a = std::max(s.a, d.a);
    return blended;
}

constexpr Color32 PaintOp_Add(Color32 s, Color32 d) {
    const auto capped = [](int value) { return static_cast<std::uint8_t>(std::min(value, 255)); };
    const auto add = [&](int top, int bottom) { return capped((top * s.a + bottom * d.a) / 255); };
    return {add(s.r, d.r), add(s.g, d.g), add(s.b, d.b), capped(s.a + d.a)};
}

}  // namespace Tavo::ToolKit
