#pragma once

#include <span>

#include "bake/characters/outline.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo::Bake {

using ToolKit::Int2D;
using ToolKit::Pixmap;

/// Cells laid over an area, row 0 at the bottom.
struct TexelGrid {
    Rect area;
    Int2D size;

    Vector2 CellSize() const { return area.Size() / Vector2(size.X, size.Y); }
    Vector2 CenterOf(int x, int y) const { return area.Min() + (Vector2(x, y) + 0.5f) * CellSize(); }
    /// The nearest cell for a point outside.
    Int2D CellAt(Vector2 point) const;
};

/// How far the centre of each cell is from the nearest of the lines; infinite without lines.
Pixmap<float> DistancesTo(std::span<const Outline> lines, const TexelGrid& grid);

/// The same for closed outlines, positive inside them and negative outside.
Pixmap<float> DepthsInside(std::span<const Outline> shapes, const TexelGrid& grid);

}  // namespace Tavo::Bake
