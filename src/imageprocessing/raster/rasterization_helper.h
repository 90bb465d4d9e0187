#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <utility>

#include "engine/math/vector.h"
#include "foundation/geometry/int_rect.h"

namespace Tavo::ToolKit {

/// One fixed-point raster of a triangle. Its fill rule gives a pixel on a shared edge to exactly one of two triangles.
class RasterizationHelper {
public:
    /// Twice the signed area of a triangle.
    static int SignedArea32(int ax, int ay, int bx, int by, int cx, int cy);
    static std::int64_t SignedArea64(int ax, int ay, int bx, int by, int cx, int cy);
    /// 0 for an edge that owns the pixels exactly on it, else -1.
    static int CalculateEdgeBias(int x0, int y0, int x1, int y1);

    void Initialize(Vector2 vertex0, Vector2 vertex1, Vector2 vertex2, int orientation, int subpixelBits);
    /// False when no pixel is left to visit. An empty `rect` does not clip.
    bool CalculateBoundaries(const IntRect& rect);

    /// Calls `callback(x, y, weights)` for the pixels whose centres lie inside, outwards from the leftmost vertex's
    /// row.
    void Rasterize(std::invocable<int, int, Vector3> auto&& callback) const {
        if ((size.X | size.Y) < LargestSmallBox) {
            RasterizeBothParts<float>(callback);
        } else {
            RasterizeBothParts<double>(callback);
        }
    }

private:
    /// From this size on, twice the area no longer fits 32 bits.
    static constexpr int LargestSmallBox = 46341;

    /// An edge function: not negative on the inner side of its edge, and linear, so it advances by additions.
    struct Edge {
        std::int64_t value = 0;
        std::int64_t perColumn = 0;
        std::int64_t perRow = 0;

        bool ExcludesRestOfRow() const { return value < 0 && perColumn < 0; }
    };
    /// The edges opposite vertex 0, 1 and 2.
    using Edges = std::array<Edge, 3>;

    bool ClipToRect(const IntRect& rect);
    Edges EdgesAt(Int2D point, int rowStep) const;
    std::int64_t DoubledArea() const;

    template <class Real>
    void RasterizeBothParts(auto& callback) const {
        const Real scale = 1 / static_cast<Real>(DoubledArea());
        if (leftY != min.Y) RasterizePart(callback, leftY - subStep, min.Y, -subStep, scale);
        RasterizePart(callback, leftY, max.Y, subStep, scale);
    }

    template <class Real>
    void RasterizePart(auto& callback, int firstY, int lastY, int rowStep, Real scale) const {
        int startX = min.X;
        Edges rowStart = EdgesAt({startX, firstY}, rowStep);
        for (int y = firstY; y != lastY + rowStep; y += rowStep) {
            Edges edges = rowStart;
            for (int x = startX; x <= max.X; x += subStep) {
                if ((edges[0].value | edges[1].value | edges[2].value) >= 0) {
                    callback(x >> subBits, y >> subBits, Weights(edges, scale));
                } else if (std::ranges::any_of(edges, &Edge::ExcludesRestOfRow)) {
                    break;
                } else if (y != leftY) {
                    // Away from the leftmost vertex, the left side only ever moves right.
                    startX += subStep;
                    for (Edge& edge : rowStart) edge.value += edge.perColumn;
                }
                for (Edge& edge : edges) edge.value += edge.perColumn;
            }
            for (Edge& edge : rowStart) edge.value += edge.perRow;
        }
    }

    template <class Real>
    Vector3 Weights(const Edges& edges, Real scale) const {
        const auto weight = [&](int vertex) {
            return static_cast<float>(static_cast<Real>(edges[vertex].value) * scale);
        };
        return {weight(0), weight(swap12 ? 2 : 1), weight(swap12 ? 1 : 2)};
    }

    // All positions are in fixed point, with the pixel centres on multiples of `subStep`.
    std::array<Int2D, 3> vertices;
    int subBits = 0;
    int subStep = 1;
    int subMask = 0;
    Int2D min;
    Int2D max;
    Int2D size;
    int leftY = 0;
    /// Vertices 1 and 2 were exchanged, so that every triangle has the same winding.
    bool swap12 = false;
};

}  // namespace Tavo::ToolKit
