/*
 * Blends dabs into the tiles' pixel maps on the CPU. OnPaint turns a position into the brush's
 * corner and records the step from the last dab; OnPaintTile then blends that dab into one tile's
 * map, so it relies on the blit that OnPaint left. UpdateTile copies a map to the tile's front
 * texture.
 */
#include "drawing/canvas/canvas_painter_cpu.h"

#include <utility>

#include "drawing/canvas/paint_operations.h"
#include "engine/render/texture.h"
#include "imageprocessing/conversion/pixmap_texture_extensions.h"

namespace Tavo::ToolKit {
namespace {

/// Instantiated for each operation, so that it is inlined into the loop over the brush.
template <Color32 (*Operation)(Color32, Color32)>
void Stamp(const PixmapPainter& painter, Pixmap<Color32>& target, Int2D at) {
    painter.Blend(target, at.X, at.Y, [](Color32 brush, Color32 canvas) { return Operation(brush, canvas); });
}

}  // namespace

void CanvasPainter_CPU::PaintPixmap(Pixmap<Color32>& pixmap, int ofsX, int ofsY) const {
    const Int2D at = blit + Int2D(ofsX, ofsY);
    if (EraserMode) return Stamp<PaintOp_Erase>(pixmapPainter, pixmap, at);
    switch (PaintMode) {
        case PaintModes::Add: return Stamp<PaintOp_Add>(pixmapPainter, pixmap, at);
        case PaintModes::AlphaMax: return Stamp<PaintOp_AlphaMax>(pixmapPainter, pixmap, at);
        default: return Stamp<PaintOp_AlphaBlend>(pixmapPainter, pixmap, at);
    }
}

void CanvasPainter_CPU::OnBegin() {
    FollowBrush();
    // A skip table leaves out pixels that the previous dab covered, which no longer holds once the
    // operation has changed. Ending the stroke makes the next dab visit every pixel that is not
    // transparent.
    if (std::exchange(previousEraserMode, EraserMode) != EraserMode) pixmapPainter.EndStroke();
}

void CanvasPainter_CPU::OnPaint(float x, float y) {
    FollowBrush();
    if (!BakedBrushPixmap()) return;
    // The halving truncates: a brush 5 wide at x = 10 starts at 8 and ends at 12.
    blit = Int2D::Round({x, y}) - BakedBrushPixmap()->Size() / 2;
    pixmapPainter.Move(blit.X, blit.Y, false);
}

void CanvasPainter_CPU::OnPaintTile(float /*x*/, float /*y*/, TextureTile& tile) {
    const Int2D offset = -tile.Origin();
    PaintPixmap(*tile.pixmap, offset.X, offset.Y);
}

void CanvasPainter_CPU::UpdateTile(TextureTile& tile) {
    PixmapTextureExtensions::ToTexture(*tile.pixmap, tile.texture_front_2d);
}

void CanvasPainter_CPU::OnDispose() { pixmapPainter = {}; }

void CanvasPainter_CPU::FollowBrush() {
    if (!Brush) {
        pixmapPainter.SetBrush(nullptr);
    } else if (Brush->CachedPixmap() != BakedBrushPixmap()) {
        // Only on a change, since SetBrush ends the stroke and would discard the step before each
        // dab.
        pixmapPainter.SetBrush(Brush->CachedPixmap(), Brush->CachedSkipmap());
    }
}

}  // namespace Tavo::ToolKit
