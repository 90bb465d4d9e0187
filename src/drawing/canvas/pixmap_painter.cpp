/*
 * Makes round brushes and tracks the step between dabs, which selects the skip table for painting.
 * Every change of brush ends the stroke, and Move measures a step only from a dab of the same
 * stroke.
 */
#include "drawing/canvas/pixmap_painter.h"

#include <cstdint>

#include "engine/math/scalar.h"
#include "imageprocessing/raster/circle_rasterizer.h"

namespace Tavo::ToolKit {

Pixmap<Color32> PixmapPainter::CircleBrush(float size, float feather, Color32 color) {
    const int side = CeilToInt(size);
    Pixmap<Color32> disc(side, side);
    CircleRasterizer rasterizer;
    rasterizer.SetViewport(disc.Rect());
    // Pixel centres lie on whole numbers: size 4.3 gives side 5 and centre 2, and with a feather
    // of 1 the radius is 2.
    rasterizer.Set(Vector2(static_cast<float>(side - 1) / 2), (static_cast<float>(side) - feather) / 2);
    const auto plot = [&](int x, int y, float coverage) {
        // The coverage alone becomes the alpha; color.a is not used.
        disc(x, y) = {color.r, color.g, color.b, static_cast<std::uint8_t>(ToInt(coverage * 255))};
    };
    rasterizer.ScanAntialiased(plot, feather);
    return disc;
}

void PixmapPainter::SetBrush(const Ref<const Pixmap<Color32>>& newBrush) {
    SetBrush(newBrush, newBrush ? New<SkipmapCache>(*newBrush, 1, 1) : nullptr);
}

void PixmapPainter::SetBrush(const Ref<const Pixmap<Color32>>& newBrush, const Ref<const SkipmapCache>& cache) {
    brush = newBrush;
    skipmapCache = cache;
    EndStroke();
}

void PixmapPainter::EndStroke() {
    isStroke = false;
    SetSkipmap(0, 0);
}

void PixmapPainter::Move(int x, int y, bool endStroke) {
    if (endStroke) EndStroke();
    const Int2D position(x, y);
    // Dabs at (10, 10) and (11, 10) give the step (1, 0); a repeat at (11, 10) keeps it.
    if (isStroke && position != previous) step = position - previous;
    isStroke = true;
    previous = position;
}

}  // namespace Tavo::ToolKit
