#pragma once

#include "engine/math/color.h"

namespace Tavo::ToolKit {

/// A colour as hue, saturation and value, each a fraction; hue 0 is red, 1/3 green and 2/3 blue.
struct ColorHsv {
    float Hue = 0;
    float Saturation = 0;
    float Value = 0;
    float Alpha = 0;

    ColorHsv() = default;
    ColorHsv(float hue, float saturation, float value, float alpha = 1)
        : Hue(hue), Saturation(saturation), Value(value), Alpha(alpha) {}
    ColorHsv(Color color);
    ColorHsv(Color32 color) : ColorHsv(ToColor(color)) {}

    operator Color() const;
    operator Color32() const { return ToColor32(*this); }

    /// Wraps the hue and clamps the rest.
    void Sanitize();
};

}  // namespace Tavo::ToolKit
