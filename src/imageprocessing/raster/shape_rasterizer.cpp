/*
 * Derives the point queries from Evaluate, the one measurement a shape must supply. Contains goes
 * through GetWindingNumber, so a shape that overrides the latter changes both.
 */
#include "imageprocessing/raster/shape_rasterizer.h"

namespace Tavo::ToolKit {

bool ShapeRasterizer::IsInside(float windingNumber, bool selfIntersect) {
    // Compared with 0 because an odd negative winding leaves -1. A winding of 2 is outside by
    // even-odd, inside by non-zero.
    return selfIntersect ? ToInt(std::round(windingNumber)) % 2 != 0 : std::abs(windingNumber) > 0.5f;
}

float ShapeRasterizer::GetSquaredDistance(Vector2 point) const { return Evaluate(point).squaredDistance; }

float ShapeRasterizer::GetDistance(Vector2 point) const { return std::sqrt(GetSquaredDistance(point)); }

float ShapeRasterizer::GetWindingNumber(Vector2 point) const { return Evaluate(point).windingNumber; }

float ShapeRasterizer::GetSignedDistance(Vector2 point) const {
    const Sample sample = Evaluate(point);
    const float distance = std::sqrt(sample.squaredDistance);
    return IsInside(sample.windingNumber, selfIntersect) ? distance : -distance;
}

bool ShapeRasterizer::Contains(Vector2 point) const { return IsInside(GetWindingNumber(point), selfIntersect); }

}  // namespace Tavo::ToolKit
