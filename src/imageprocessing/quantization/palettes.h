#pragma once

#include "engine/math/color.h"
#include "imageprocessing/pixmap/pixel_array.h"

namespace Tavo::ToolKit {

/// Reduces 8-bit colours to a list of colours, or to the levels of a 16-bit layout.
class Color32Palette {
public:
    /// Just beyond the largest squared distance of two colours.
    static constexpr int BestDistance = 4 * 255 * 255 + 1;
    static constexpr float Color4Factor = 1.0f / 17;
    static constexpr float Color5Factor = 31.0f / 255;
    static constexpr float Color6Factor = 63.0f / 255;

    explicit Color32Palette(const PixelArray<Color32>& palette) : palette(palette) {}

    /// The first of the nearest entries, with its own alpha; the colour itself when the palette is empty.
    Color32 FindRgb(Color32 color) const;
    Color32 FindRgba(Color32 color) const;

    static Color32 Rgba4444(Color32 color);
    static Color32 Rgb565(Color32 color);

private:
    PixelArray<Color32> palette;
};

/// The same for float colours, which are not clamped.
class ColorPalette {
public:
    static constexpr float BestDistance = 5;
    static constexpr float Color4Factor = 15;
    static constexpr float Color5Factor = 31;
    static constexpr float Color6Factor = 63;

    explicit ColorPalette(const PixelArray<Color>& palette) : palette(palette) {}

    Color FindRgb(Color color) const;
    Color FindRgba(Color color) const;

    static Color Rgba4444(Color color);
    static Color Rgb565(Color color);

private:
    PixelArray<Color> palette;
};

}  // namespace Tavo::ToolKit
