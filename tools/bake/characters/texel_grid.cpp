#include "bake/characters/texel_grid.h"

#include <algorithm>

#include "imageprocessing/distance/pixmap_distance_fields.h"

namespace Tavo::Bake {
namespace {

/// The piece of line that crosses a cell.
struct Crossing {
    Vector2 from;
    Vector2 to;
    bool exists = false;
};

Pixmap<Crossing> TraceCrossings(std::span<const Outline> lines, const TexelGrid& grid) {
    Pixmap<Crossing> crossings(grid.size);
    for (const Outline& line : lines) {
        const std::vector<Vector2> points = Resampled(line, grid.CellSize().x / 2).points;
        const int last = static_cast<int>(points.size()) - 1;
        for (int i = 0; i <= last; ++i) {
            const Int2D cell = grid.CellAt(points[i]);
            crossings(cell.X, cell.Y) = {points[std::max(i - 4, 0)], points[std::min(i + 4, last)], true};
        }
    }
    return crossings;
}

/// Where the outlines cut the horizontal line at `y`, from left to right.
std::vector<float> CutsAt(std::span<const Outline> shapes, float y) {
    std::vector<float> cuts;
    for (const Outline& shape : shapes) {
        for (std::size_t i = 1; i < shape.points.size(); ++i) {
            const Vector2 a = shape.points[i - 1];
            const Vector2 b = shape.points[i];
            if ((a.y <= y) != (b.y <= y)) cuts.push_back(Lerp(a.x, b.x, InverseLerp(a.y, b.y, y)));
        }
    }
    std::ranges::sort(cuts);
    return cuts;
}

}  // namespace

Int2D TexelGrid::CellAt(Vector2 point) const {
    const Vector2 cell = (point - area.Min()) / CellSize();
    return {std::clamp(FloorToInt(cell.x), 0, size.X - 1), std::clamp(FloorToInt(cell.y), 0, size.Y - 1)};
}

// The distance transform finds the nearest crossed cell. Measuring to the line in that cell, and not to the cell,
// keeps the edges smooth however far the mask is magnified.
Pixmap<float> DistancesTo(std::span<const Outline> lines, const TexelGrid& grid) {
    Pixmap<float> distances(grid.size, Infinity);
    if (lines.empty()) return distances;

    const Pixmap<Crossing> crossings = TraceCrossings(lines, grid);
    const Pixmap<Int2D> offsets =
        ToolKit::PixmapDistanceFields::DistanceField(crossings, [](const Crossing& cell) { return cell.exists; });
    for (int y = 0; y < grid.size.Y; ++y) {
        for (int x = 0; x < grid.size.X; ++x) {
            const Crossing& nearest = crossings(x + offsets(x, y).X, y + offsets(x, y).Y);
            distances(x, y) = DistanceToSegment(grid.CenterOf(x, y), nearest.from, nearest.to);
        }
    }
    return distances;
}

Pixmap<float> DepthsInside(std::span<const Outline> shapes, const TexelGrid& grid) {
    Pixmap<float> depths = DistancesTo(shapes, grid);
    for (int y = 0; y < grid.size.Y; ++y) {
        const std::vector<float> cuts = CutsAt(shapes, grid.CenterOf(0, y).y);
        for (int x = 0; x < grid.size.X; ++x) {
            const auto cutsToTheLeft = std::ranges::lower_bound(cuts, grid.CenterOf(x, y).x) - cuts.begin();
            if (cutsToTheLeft % 2 == 0) depths(x, y) = -depths(x, y);
        }
    }
    return depths;
}

}  // namespace Tavo::Bake
