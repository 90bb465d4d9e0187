/*
 * Describes a zone's contour on a coarse grid and as paint paths. The strokes are walked once in
 * small steps, and that walk yields both the ordered contour cells and the reference map, which
 * points each cell to its nearest contour cell. Sharing the walk ensures that every cell the map
 * names is marked on the contour. Paint paths are resampled separately, as fractions of the mask's
 * area.
 */
#include "bake/characters/zone_metadata.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

#include "bake/characters/texel_grid.h"
#include "bake/characters/zone_mask.h"

namespace Tavo::Bake {
namespace {

using ToolKit::ContourPoint;
using ToolKit::ContourRefMap;
using ToolKit::PaintPath;

constexpr float CellsOnLongSide = 64;
constexpr float PaintPathStep = 12;

constexpr struct {
    int dx;
    int dy;
    int flag;
} Neighbours[] = {
    {-1, 0, ContourRefMap::BIT_NB0}, {1, 0, ContourRefMap::BIT_NB1},   {0, -1, ContourRefMap::BIT_NB2},
    {0, 1, ContourRefMap::BIT_NB3},  {-1, -1, ContourRefMap::BIT_NB4}, {-1, 1, ContourRefMap::BIT_NB5},
    {1, -1, ContourRefMap::BIT_NB6}, {1, 1, ContourRefMap::BIT_NB7},
};

// The longer side gets 64 cells and the shorter is rounded up: 200 by 99 units gives 64 by 32, so
// cells are only nearly square.
TexelGrid ReferenceGrid(Rect area) {
    const Vector2 cells = area.Size() * CellsOnLongSide / std::max(area.width, area.height);
    return {area, {CeilToInt(cells.x), CeilToInt(cells.y)}};
}

/// Points along the strokes, in order, close enough together to miss no cell.
std::vector<Vector2> WalkStrokes(const Zone& zone, const TexelGrid& grid) {
    std::vector<Vector2> walk;
    for (const Outline& stroke : zone.strokes) {
        std::ranges::copy(Resampled(stroke, grid.CellSize().x / 2).points, std::back_inserter(walk));
    }
    return walk;
}

std::vector<ContourPoint> CellsPassed(const std::vector<Vector2>& walk, const TexelGrid& grid) {
    std::vector<ContourPoint> points;
    for (const Vector2& position : walk) {
        const Int2D cell = grid.CellAt(position);
        const ContourPoint point{cell.X, cell.Y, 1};
        // Only repeats in a row are dropped; a walk that comes back to a cell later lists it
        // again.
        if (points.empty() || points.back() != point) points.push_back(point);
    }
    return points;
}

/// Measured to the line itself: among cells, those that jut out of the staircase would win every time.
Int2D NearestContourCell(const std::vector<Vector2>& walk, const TexelGrid& grid, Int2D cell) {
    const Vector2 center = grid.CenterOf(cell.X, cell.Y);
    return grid.CellAt(std::ranges::min(walk, {}, [&](const Vector2& point) { return SquaredLength(point - center); }));
}

/// Every cell names its nearest contour cell, and that cell's neighbours on the contour too: a line that cuts the
/// inside of a bend passes fewer cells than the contour has there.
ContourRefMap MakeReferenceMap(const Pixmap<int>& contour, const std::vector<Vector2>& walk, const TexelGrid& grid) {
    Pixmap<int> cells(contour.Size());
    for (int index = 0; index < cells.Count(); ++index) {
        const Int2D here = cells.ToPoint(index);
        const Int2D nearest = contour.Span()[index] != 0 ? here : NearestContourCell(walk, grid, here);
        int& cell = cells.Span()[index];
        // The cell's index shares the integer with the neighbour flags. A grid of at most 64 by 64
        // keeps the index below 4096, and the flags must stay clear of those bits.
        cell = cells.ToIndex(nearest);
        for (const auto& [dx, dy, flag] : Neighbours) {
            if (contour.Get(nearest.X + dx, nearest.Y + dy, 0) != 0) cell |= flag;
        }
    }
    return ContourRefMap(cells);
}

PaintPath MakePaintPath(const Outline& stroke, Rect area) {
    PaintPath path{Resampled(stroke, PaintPathStep).points, stroke.closed};
    // The looped flag already stands for the way back to the start, so the last point is left out.
    if (path.looped) path.Points.pop_back();
    for (Vector2& point : path.Points) point = area.FractionOf(point);
    return path;
}

}  // namespace

ToolKit::ContourMetadata MakeZoneMetadata(const Zone& zone) {
    const Rect area = AreaOf(zone);
    const TexelGrid grid = ReferenceGrid(area);
    const std::vector<Vector2> walk = WalkStrokes(zone, grid);

    ToolKit::ContourMetadata metadata;
    metadata.Points = CellsPassed(walk, grid);
    Pixmap<int> contour(grid.size);
    for (const ContourPoint& point : metadata.Points) contour(point.x, point.y) = 1;

    // Counted on the grid and not from Points, so a cell that the walk enters twice counts once.
    metadata.TotalWeight = metadata.TotalCount = static_cast<int>(std::ranges::count(contour.Span(), 1));
    // Relative to the shorter side: a radius of 10 in an area of 200 by 100 gives 0.1.
    metadata.AverageRadius = zone.radius / std::min(area.width, area.height);
    metadata.RefMap = MakeReferenceMap(contour, walk, grid);
    for (const Outline& stroke : zone.strokes) metadata.PaintPaths.push_back(MakePaintPath(stroke, area));
    return metadata;
}

std::string PaintPathOrder(const Zone& zone) {
    std::vector<int> numbers(zone.strokes.size());
    // Numbers start at 1 and follow the order of the zone's strokes, which is also that of
    // PaintPaths.
    std::iota(numbers.begin(), numbers.end(), 1);
    return fmt::format("{}", fmt::join(numbers, ","));
}

}  // namespace Tavo::Bake
