/*
 * Picks the rounding function for a texture format and passes it to the dithering template, which
 * rewrites the map in place. The palette type supplies the function that matches the pixel type.
 */
#include "imageprocessing/quantization/pixmap_quantization.h"

#include "imageprocessing/quantization/palettes.h"

namespace Tavo::ToolKit::PixmapQuantization {
namespace {

template <class Palette, class T>
void DitherToFormat(Pixmap<T>& pixmap, TextureFormat format) {
    // Channel order makes no difference, since pixels keep their own type.
    if (format == TextureFormat::RGBA4444 || format == TextureFormat::ARGB4444) {
        DitherFloydSteinberg(pixmap, Palette::Rgba4444);
    } else if (format == TextureFormat::RGB565) {
        DitherFloydSteinberg(pixmap, Palette::Rgb565);
    }
}

}  // namespace

void DitherFloydSteinberg(Pixmap<Color32>& pixmap, TextureFormat format) {
    DitherToFormat<Color32Palette>(pixmap, format);
}

void DitherFloydSteinberg(Pixmap<Color>& pixmap, TextureFormat format) { DitherToFormat<ColorPalette>(pixmap, format); }

}  // namespace Tavo::ToolKit::PixmapQuantization
