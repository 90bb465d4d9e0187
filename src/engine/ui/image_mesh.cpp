/*
 * Turns image patches into quads and triangles. Fractions of a rectangle are the common currency:
 * the same fraction is looked up in the area and in the texture rectangle, so both are cut alike.
 * Round fills become a fan of triangles, and the others go through FilledShare and PartOf.
 */
#include "engine/ui/image_mesh.h"

#include <array>

namespace Tavo {
namespace {

/// A fan from the centre with a spoke at every eighth of a turn, so that one falls on each corner.
void AddSector(UiMesh& mesh, const ImagePatch& patch, float turns, float sense) {
    constexpr float SpokesPerTurn = 8;
    const auto addVertex = [&](Vector2 share) {
        mesh.AddVertex(Vector3(patch.area.PointAt(share), 0), patch.color, patch.uv.PointAt(share));
    };
    const int center = static_cast<int>(mesh.vertices.size());
    addVertex(Vector2(0.5f));
    // For 0.3 turns the spokes stand at 0, 0.125, 0.25 and 0.3: the count is rounded up and the
    // last angle cut to `turns`.
    for (int spoke = 0; spoke <= CeilToInt(turns * SpokesPerTurn); ++spoke) {
        const float angle = 2 * Pi * std::min(static_cast<float>(spoke) / SpokesPerTurn, turns);
        // Sine serves as x, so angle 0 points up; a `sense` of -1 mirrors the sweep.
        const Vector2 direction(sense * std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the square: an
        // eighth of a turn gives exactly (1, 1), a corner.
        addVertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (spoke > 0) mesh.AddTriangle(center, center + spoke, center + spoke + 1);
    }
}

std::array<Vector2, 4> SliceLines(const Rect& rect, const Insets& border, float scale) {
    return {rect.Min(), rect.Min() + Vector2(border.left, border.bottom) * scale,
            rect.Max() - Vector2(border.right, border.top) * scale, rect.Max()};
}

}  // namespace

void AddSlicedImage(UiMesh& mesh, const ImagePatch& patch, const Insets& border, const Insets& uvBorder) {
    float scale = 1;
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 30 and 30 in a width of 40 give a scale of 2/3, so each takes 20. One scale
        // serves both axes, and an axis without borders is skipped to avoid dividing by 0.
        if (border.Total()[axis] > 0) scale = std::min(scale, patch.area.Size()[axis] / border.Total()[axis]);
    }
    const auto lines = SliceLines(patch.area, border, scale);
    // Texture borders keep their full size, so shrunken corners still show the whole corner
    // picture.
    const auto uvLines = SliceLines(patch.uv, uvBorder, 1);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cellOf = [&](const std::array<Vector2, 4>& at) {
                return Rect::FromEdges(at[column].x, at[row].y, at[column + 1].x, at[row + 1].y);
            };
            const Rect cell = cellOf(lines);
            if (cell.width > 0 && cell.height > 0) mesh.AddQuad(cell, patch.color, cellOf(uvLines));
        }
    }
}

void AddFilledImage(UiMesh& mesh, const ImagePatch& patch, FillDirection direction, float amount) {
    // Written as a negation so that NaN draws nothing either.
    if (!(amount > 0)) return;
    if (amount < 1 && direction == FillDirection::Clockwise) return AddSector(mesh, patch, amount, 1);
    if (amount < 1 && direction == FillDirection::Anticlockwise) return AddSector(mesh, patch, amount, -1);
    const Rect share = FilledShare(direction, amount);
    mesh.AddQuad(PartOf(patch.area, share), patch.color, PartOf(patch.uv, share));
}

Rect FilledShare(FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::Rightwards: return {0, 0, amount, 1};
        case FillDirection::Leftwards: return {1 - amount, 0, amount, 1};
        case FillDirection::Upwards: return {0, 0, 1, amount};
        case FillDirection::Downwards: return {0, 1 - amount, 1, amount};
        default: return {0, 0, 1, 1};
    }
}

Rect PartOf(const Rect& whole, const Rect& share) {
    return Rect::FromMinMax(whole.PointAt(share.Min()), whole.PointAt(share.Max()));
}

Rect FitKeepingShape(const Rect& area, Vector2 shape, Vector2 pivot) {
    if (shape.x <= 0 || shape.y <= 0) return area;
    // A 2 by 1 shape in a 100 by 100 area becomes 100 by 50; a pivot of 0.5 leaves 25 below and
    // above.
    const Vector2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return Rect::FromPositionSize(area.Min() + (area.Size() - size) * pivot, size);
}

}  // namespace Tavo
