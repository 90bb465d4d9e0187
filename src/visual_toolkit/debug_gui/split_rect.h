#pragma once

#include "engine/math/rect.h"

/// Cutting and padding GUI rectangles, whose y grows downwards. With `wEnd` or `hEnd`, a length counts from the
/// opposite edge.
namespace Tavo::ToolKit::SplitRect {

/// Left and right.
constexpr void W(Rect src, Rect& r0, Rect& r1, float w, bool wEnd = false) {
    if (wEnd) w = src.width - w;
    r0 = {src.x, src.y, w, src.height};
    r1 = {src.x + w, src.y, src.width - w, src.height};
}

/// Upper and lower.
constexpr void H(Rect src, Rect& r0, Rect& r1, float h, bool hEnd = false) {
    if (hEnd) h = src.height - h;
    r0 = {src.x, src.y, src.width, h};
    r1 = {src.x, src.y + h, src.width, src.height - h};
}

/// Upper left, upper right, lower left and lower right.
constexpr void WH(Rect src, Rect& r00, Rect& r10, Rect& r01, Rect& r11, float w, float h, bool wEnd = false,
                  bool hEnd = false) {
    Rect upper, lower;
    H(src, upper, lower, h, hEnd);
    W(upper, r00, r10, w, wEnd);
    W(lower, r01, r11, w, wEnd);
}

// Each cuts a part off `src`, which keeps the rest: the left, the right, the upper and the lower one.

constexpr Rect W0(Rect& src, float w, bool wEnd = false) {
    Rect part;
    W(src, part, src, w, wEnd);
    return part;
}

constexpr Rect W1(Rect& src, float w, bool wEnd = false) {
    Rect part;
    W(src, src, part, w, !wEnd);
    return part;
}

constexpr Rect H0(Rect& src, float h, bool hEnd = false) {
    Rect part;
    H(src, part, src, h, hEnd);
    return part;
}

constexpr Rect H1(Rect& src, float h, bool hEnd = false) {
    Rect part;
    H(src, src, part, h, !hEnd);
    return part;
}

/// Moves the left, top, right and bottom edges outwards.
constexpr Rect Grow(const Rect& src, float x0, float y0, float x1, float y1) {
    return {src.x - x0, src.y - y0, src.width + x0 + x1, src.height + y0 + y1};
}
constexpr Rect Grow(const Rect& src, float x, float y) { return Grow(src, x, y, x, y); }
constexpr Rect Grow(const Rect& src, float v) { return Grow(src, v, v); }

constexpr Rect Shrink(const Rect& src, float x0, float y0, float x1, float y1) { return Grow(src, -x0, -y0, -x1, -y1); }
constexpr Rect Shrink(const Rect& src, float x, float y) { return Grow(src, -x, -y); }
constexpr Rect Shrink(const Rect& src, float v) { return Grow(src, -v); }

}  // namespace Tavo::ToolKit::SplitRect
