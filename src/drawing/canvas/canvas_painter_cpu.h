#pragma once

#include "drawing/canvas/canvas_painter.h"
#include "drawing/canvas/pixmap_painter.h"

namespace Tavo::ToolKit {

/// Blends dabs into a pixel map for each tile, and uploads the changed tiles once a batch.
class CanvasPainter_CPU final : public CanvasPainter {
public:
    CanvasPainter_CPU() { use_pixmap = true; }

    /// The canvas pixel of the current dab's first brush pixel.
    int BlitX() const { return blit.X; }
    int BlitY() const { return blit.Y; }
    const CanvasPainterBrush::Image& BakedBrushPixmap() const { return pixmapPainter.Brush(); }
    SkipTable Skipmap() const { return pixmapPainter.Skipmap(); }
    bool IsStroke() const { return pixmapPainter.IsStroke(); }

    /// Blends the current dab into a map in which the canvas's origin lies at the offset.
    void PaintPixmap(Pixmap<Color32>& pixmap, int ofsX, int ofsY) const;

private:
    void OnBegin() override;
    void OnPaint(float x, float y) override;
    void OnPaintTile(float x, float y, TextureTile& tile) override;
    void UpdateTile(TextureTile& tile) override;
    void OnDispose() override;

    /// Ends the stroke when the brush, or anything about it, has changed.
    void FollowBrush();

    PixmapPainter pixmapPainter;
    Int2D blit;
    bool previousEraserMode = false;
};

}  // namespace Tavo::ToolKit
