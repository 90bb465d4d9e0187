/*
 * Answers point queries from the signed depth, the absolute radius less the distance to the
 * centre. Set must run first, because it derives the values the queries read. The sign of the
 * radius affects only the orientation, and so culling; the winding number inside is 1 either way.
 */
#include "imageprocessing/raster/circle_rasterizer.h"

namespace Tavo::ToolKit {

void CircleRasterizer::Set(Vector2 newCenter, float newRadius) {
    center = newCenter;
    radius = newRadius;
    absRadius = std::abs(radius);
    squaredRadius = radius * radius;
    SetOrientation(radius >= 0 ? 1 : -1);
}

ShapeRasterizer::Sample CircleRasterizer::Evaluate(Vector2 point) const {
    const float depth = GetSignedDistance(point);
    return {depth * depth, depth > 0 ? 1.0f : 0.0f};
}

float CircleRasterizer::GetDistance(Vector2 point) const { return std::abs(GetSignedDistance(point)); }

float CircleRasterizer::GetWindingNumber(Vector2 point) const { return Contains(point) ? 1 : 0; }

float CircleRasterizer::GetSignedDistance(Vector2 point) const { return absRadius - Distance(point, center); }

bool CircleRasterizer::Contains(Vector2 point) const { return SquaredLength(point - center) < squaredRadius; }

IntRect CircleRasterizer::VisibleBox(float reach) const {
    // Clipped while still floats, so that a disc too large for ints covers the viewport.
    const Vector2 min = glm::max(glm::floor(center - reach), Vector2(Viewport().Min));
    // The maximum is excluded, hence the extra 1: centre 10 with reach 3.2 ends at 15, so column
    // 14 is the last.
    const Vector2 max = glm::min(glm::ceil(center + reach) + 1.0f, Vector2(Viewport().Max));
    // Written as a negation so that a NaN corner also gives the empty box.
    if (!(min.x < max.x && min.y < max.y)) return {};
    return IntRect::FromCorners(Int2D(min), Int2D(max)).Intersection(Viewport());
}

// Computed once for all rows; element 0 belongs to column `box.Min.X`.
std::vector<float> CircleRasterizer::SquaredColumnOffsets(const IntRect& box) const {
    std::vector<float> squares;
    for (int x = box.Min.X; x < box.Max.X; ++x) {
        const float dx = static_cast<float>(x) - center.x;
        squares.push_back(dx * dx);
    }
    return squares;
}

}  // namespace Tavo::ToolKit
