/*
 * Precomputes the edges and barycentric factors of a triangle in Set, so that each later query
 * needs only dot and cross products. Evaluate takes the nearest of the three edges and tests the
 * point against each of them.
 */
#include "imageprocessing/raster/triangle_rasterizer.h"

#include <algorithm>

namespace Tavo::ToolKit {
namespace {

/// Its dot product with an offset is the position along the edge, 0 to 1.
Vector2 ScaleEdge(Vector2 edge) {
    const float squaredLength = SquaredLength(edge);
    // A zero vector puts every point at position 0, so an edge without length acts as its vertex.
    return squaredLength > SmallestFloat ? edge / squaredLength : Vector2(0);
}

}  // namespace

void TriangleRasterizer::Set(Vector2 vertex0, Vector2 vertex1, Vector2 vertex2) {
    const float doubledArea = Cross(vertex1 - vertex0, vertex0 - vertex2);
    // Must precede the sides, which multiply their edges by the orientation so that one test for a
    // positive cross product suits both windings.
    SetOrientation(doubledArea < 0 ? -1 : 1);
    const auto side = [this](Vector2 from, Vector2 to) {
        const Vector2 edge = to - from;
        return Side{from, edge, ScaleEdge(edge), edge * static_cast<float>(Orientation())};
    };
    sides = {side(vertex0, vertex1), side(vertex1, vertex2), side(vertex2, vertex0)};
    barycentricFactor1 = sides[2].edge / doubledArea;
    barycentricFactor2 = sides[0].edge / doubledArea;
}

ShapeRasterizer::Sample TriangleRasterizer::Evaluate(Vector2 point) const {
    float nearest = Infinity;
    bool inside = true;
    for (const Side& side : sides) {
        const Vector2 offset = point - side.vertex;
        // For edge (4,0) and offset (2,3) the position is 0.5, the nearest point (2,0) and the
        // squared distance 9.
        nearest = std::min(nearest, SquaredLength(offset - Clamp01(Dot(offset, side.scaledEdge)) * side.edge));
        inside = inside && Cross(offset, side.orientedEdge) > 0;
    }
    return {nearest, inside ? 1.0f : 0.0f};
}

Vector3 TriangleRasterizer::GetBarycentric(Vector2 point) const {
    const Vector2 offset = point - Vertex0();
    const float weight1 = Cross(offset, barycentricFactor1);
    const float weight2 = Cross(offset, barycentricFactor2);
    return {1 - weight1 - weight2, weight1, weight2};
}

}  // namespace Tavo::ToolKit
