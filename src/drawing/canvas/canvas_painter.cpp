/*
 * Spreads dabs and pixel copies over square tiles that are created on demand, and shows the result
 * once per batch. Each change goes through `TileAction`, which finds or makes the tile, puts it on
 * the dirty list and runs the action. `End` then hands each listed tile to `UpdateTile`, the hook
 * in which a derived painter shows it.
 */
#include "drawing/canvas/canvas_painter.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "drawing/runtime/runtime_assets.h"
#include "engine/render/material.h"
#include "foundation/scene/engine_extensions.h"

namespace Tavo::ToolKit {
namespace {

bool Allows(const TileSet* set, Int2D index) {
    if (!set) return true;
    const bool* allowed = set->Find(index);
    return allowed && *allowed;
}

// Rounds down for a positive divisor, where plain division rounds towards zero: -1 / 63 gives 0
// with remainder -1, so the result is -1.
int FloorDivide(int value, int divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }

}  // namespace

Ref<Material> CanvasPainter::DefaultCanvasMaterial() {
    return RuntimeAssets::MarkGC(Material::Create("Painter/CanvasTransparentShader"));
}

void CanvasPainter::Paint(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!CanvasMaterial) CanvasMaterial = DefaultCanvasMaterial();
    OnPaint(x, y);
    // Checked after `OnPaint`, so that a derived painter also hears of points that place no dab.
    if (!Brush) return;

    // Pixel centres lie at halves. A 4 by 4 brush at (10, 10) has its centre at 9.5 and reaches
    // from 7.5 to 11.5, which gives the corners 7 and 11.
    const Vector2 center = Vector2(x, y) - 0.5f;
    const Vector2 reach = Vector2(Brush->Width(), Brush->Height()) / 2.0f;
    const auto dab = IntRect::FromCorners(Int2D::Floor(center - reach), Int2D::Floor(center + reach));
    PaintAction(dab, [&](TextureTile& tile) { OnPaintTile(x, y, tile); });
}

int CanvasPainter::End() {
    // Runs before the list is taken, so tiles that the hook touches still belong to this batch.
    OnEnd();
    const std::vector<Ref<TextureTile>> touched = std::exchange(dirtyTiles, {});
    // All flags are cleared before the first update; a tile touched during `UpdateTile` is thus
    // listed again, for the next batch.
    for (const Ref<TextureTile>& tile : touched) tile->is_dirty = false;
    for (const Ref<TextureTile>& tile : touched) UpdateTile(*tile);
    return static_cast<int>(touched.size());
}

void CanvasPainter::PaintAction(const IntRect& rect, TileCallback action, const TileSet* allowedTiles) {
    const Int2D first = TileIndexOf(rect.Min);
    const Int2D last = TileIndexOf(rect.Max);
    for (int ty = first.Y; ty <= last.Y; ++ty) {
        for (int tx = first.X; tx <= last.X; ++tx) TileAction(tx, ty, action, allowedTiles);
    }
}

void CanvasPainter::TileAction(int tx, int ty, TileCallback action, const TileSet* allowedTiles) {
    if (!CanvasMaterial) CanvasMaterial = DefaultCanvasMaterial();
    // A set passed by the caller replaces `AllowedTiles`; the two are not combined.
    if (!allowedTiles && AllowedTiles) allowedTiles = &*AllowedTiles;
    // The colour is static and shared by all painters, so it is set again before each tile is made
    // or changed.
    TextureTile::BackgroundColor = BackgroundColor;

    const Ref<TextureTile>* found = FindOrMakeTile({tx, ty}, allowedTiles);
    if (!found) return;
    TextureTile& tile = **found;
    // Marked first: a new tile's texture holds an old picture until the flush, even if the action fails.
    if (!std::exchange(tile.is_dirty, true)) dirtyTiles.push_back(*found);
    action(tile);
}

void CanvasPainter::InitFromPixmap(const Pixmap<Color32>& pixmap, int x, int y, const TileSet* allowedTiles) {
    PaintAction({{x, y}, pixmap.Size()}, [&](TextureTile& tile) { tile.Blit(pixmap, x, y); }, allowedTiles);
}

void CanvasPainter::IntersectTileSet(const TileSet& keptTiles) {
    // Released tiles must leave the dirty list too, or `End` would update a disposed tile.
    std::erase_if(dirtyTiles, [&](const Ref<TextureTile>& tile) { return !keptTiles.Contains(tile->Index()); });
    for (const Int2D index : tiles.Keys()) {
        if (keptTiles.Contains(index)) continue;
        tiles.At(index)->Dispose();
        tiles.Remove(index);
    }
}

void CanvasPainter::Dispose() {
    OnDispose();
    CanvasMaterial = EngineExtensions::Dispose(CanvasMaterial);
    // The empty set keeps nothing, so this releases every tile.
    IntersectTileSet({});
    AllowedTiles.reset();
    Brush = nullptr;
    Parent = nullptr;
}

Int2D CanvasPainter::TileIndexOf(Int2D pixel) const {
    // Tiles step by `TileSize` - 1, which a size of 1 would turn into a division by zero. At 64,
    // pixel 62 falls in tile 0, pixel 63 in tile 1 and pixel -1 in tile -1.
    if (TileSize < 2) throw std::invalid_argument("A canvas tile must be at least 2 pixels wide");
    return {FloorDivide(pixel.X, TileSize - 1), FloorDivide(pixel.Y, TileSize - 1)};
}

// The set limits only the making of tiles; an existing one is returned whatever the set says. The
// pointer leads into `tiles`, and `CanvasMaterial` must be set before the call.
const Ref<TextureTile>* CanvasPainter::FindOrMakeTile(Int2D index, const TileSet* allowedTiles) {
    if (const Ref<TextureTile>* tile = tiles.Find(index)) return tile;
    if (EraserMode || !Allows(allowedTiles, index)) return nullptr;
    const auto tile = New<TextureTile>(index.X, index.Y, TileSize, Parent, *CanvasMaterial);
    tile->InitTextures(use_render, use_back, use_pixmap);
    return &tiles.Add(index, tile);
}

}  // namespace Tavo::ToolKit
