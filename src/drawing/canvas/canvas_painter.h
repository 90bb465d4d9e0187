#pragma once

#include <optional>
#include <vector>

#include "drawing/canvas/canvas_painter_brush.h"
#include "drawing/canvas/texture_tile.h"
#include "engine/core/enum_info.h"
#include "engine/core/function_ref.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "foundation/geometry/int_rect.h"

namespace Tavo::ToolKit {

/// How a dab combines with what is on the canvas.
enum class PaintModes { Alpha = 0, AlphaMax = 1, Add = 2 };
TAVO_ENUM(PaintModes, Alpha, AlphaMax, Add)

/// Tile indices; one is allowed when it maps to true.
using TileSet = OrderedMap<Int2D, bool>;

/// An unbounded canvas of square tiles, each made where a dab first lands. Work comes in batches: `Begin`, any number
/// of dabs and tile actions, `End`. Its owner calls `Dispose` to hand the tiles back.
class CanvasPainter : public Tracked {
public:
    using TileCallback = FunctionRef<void(TextureTile&)>;

    static Ref<Material> DefaultCanvasMaterial();

    void Begin() { OnBegin(); }
    /// One dab of `Brush`, centred on a canvas point.
    void Paint(float x, float y);
    /// Shows the batch, and answers how many tiles it touched.
    int End();

    /// Runs the action on every tile that the rectangle reaches, its `Max` included. Missing tiles are made where
    /// `allowedTiles` (without it, `AllowedTiles`) permits, but never by the eraser.
    void PaintAction(const IntRect& rect, TileCallback action, const TileSet* allowedTiles = nullptr);
    void TileAction(int tx, int ty, TileCallback action, const TileSet* allowedTiles = nullptr);
    /// Copies a map in, with its first pixel at the canvas pixel (x, y).
    void InitFromPixmap(const Pixmap<Color32>& pixmap, int x, int y, const TileSet* allowedTiles = nullptr);

    /// The live tiles by index, in the order in which they were made.
    const OrderedMap<Int2D, Ref<TextureTile>>& Tiles() const { return tiles; }
    /// Releases every tile whose index is not in the set, whatever it maps to.
    void IntersectTileSet(const TileSet& keptTiles);
    /// Releases the tiles and destroys `CanvasMaterial`. Harmless twice.
    void Dispose();

    /// One of its local units is one canvas pixel.
    Ref<Transform> Parent;
    /// What the materials of new tiles copy.
    Ref<Material> CanvasMaterial;
    bool EraserMode = false;
    PaintModes PaintMode = PaintModes::Alpha;
    /// Unset places no dab, and ends the stroke.
    Ref<CanvasPainterBrush> Brush;
    /// The edge of a tile in pixels, at least 2. Tiles step by one pixel less.
    int TileSize = 64;
    std::optional<TileSet> AllowedTiles;
    Color32 BackgroundColor{128, 128, 128, 255};

    // What new tiles are made of: render textures instead of 2D ones, a second texture, a pixel map.
    bool use_render = false;
    bool use_back = false;
    bool use_pixmap = false;

protected:
    virtual void OnBegin() {}
    virtual void OnPaint(float /*x*/, float /*y*/) {}
    virtual void OnPaintTile(float /*x*/, float /*y*/, TextureTile& /*tile*/) {}
    virtual void UpdateTile(TextureTile& /*tile*/) {}
    virtual void OnEnd() {}
    virtual void OnDispose() {}

private:
    Int2D TileIndexOf(Int2D pixel) const;
    const Ref<TextureTile>* FindOrMakeTile(Int2D index, const TileSet* allowedTiles);

    OrderedMap<Int2D, Ref<TextureTile>> tiles;
    /// Touched since the last `End`, each once.
    std::vector<Ref<TextureTile>> dirtyTiles;
};

}  // namespace Tavo::ToolKit
