#pragma once

#include <array>
#include <concepts>

#include "imageprocessing/raster/rasterization_helper.h"
#include "imageprocessing/raster/shape_rasterizer.h"

namespace Tavo::ToolKit {

/// A triangle, which also reports barycentric weights for interpolating across it.
class TriangleRasterizer final : public ShapeRasterizer {
public:
    void Set(Vector2 vertex0, Vector2 vertex1, Vector2 vertex2);
    Vector2 Vertex0() const { return sides[0].vertex; }
    Vector2 Vertex1() const { return sides[1].vertex; }
    Vector2 Vertex2() const { return sides[2].vertex; }

    /// The fractional bits of the fixed-point raster; 0 to 16 take effect.
    int SubpixelBits() const { return subpixelBits; }
    void SetSubpixelBits(int value) { subpixelBits = value; }

    /// Points on an edge are outside.
    Sample Evaluate(Vector2 point) const override;
    /// The weights of the three vertices at a point.
    Vector3 GetBarycentric(Vector2 point) const;

    /// Calls `callback(x, y, weights)` for the pixels inside or, with `extrapolate`, for the whole viewport.
    void ScanBarycentric(std::invocable<int, int, Vector3> auto&& callback, bool extrapolate) const {
        if (extrapolate)
            return ScanViewport([&](int x, int y, Vector2 center) { callback(x, y, GetBarycentric(center)); });
        if (IsCulled()) return;
        RasterizationHelper raster;
        raster.Initialize(Vertex0(), Vertex1(), Vertex2(), Orientation(), subpixelBits);
        if (raster.CalculateBoundaries(Viewport())) raster.Rasterize(callback);
    }

private:
    /// A vertex with the edge that leaves it.
    struct Side {
        Vector2 vertex{0};
        Vector2 edge{0};
        Vector2 scaledEdge{0};
        Vector2 orientedEdge{0};
    };

    std::array<Side, 3> sides;
    Vector2 barycentricFactor1{0};
    Vector2 barycentricFactor2{0};
    int subpixelBits = 4;
};

}  // namespace Tavo::ToolKit
