/*
 * Prepares a triangle for a raster that works with integer edge functions. Initialize converts the
 * vertices to fixed point, CalculateBoundaries then finds the pixel centres to visit, and only
 * after it returns true may Rasterize run. EdgesAt gives the starting values and steps from which
 * the loops advance by addition alone.
 */
#include "imageprocessing/raster/rasterization_helper.h"

namespace Tavo::ToolKit {
namespace {

constexpr int MostSubpixelBits = 16;
/// Keeps every difference of two coordinates within 32 bits, and every edge function within 64.
constexpr float CoordinateLimit = 1e9f;

// Half a step is taken off so that pixel centres fall on multiples of `subStep`: with 16 steps,
// 2.5 becomes 40 - 8 = 32, which is pixel 2.
int ToFixed(float coordinate, int subStep) {
    const float scaled = coordinate * static_cast<float>(subStep);
    return std::isnan(scaled) ? 0 : ToInt(Clamp(scaled, -CoordinateLimit, CoordinateLimit)) - subStep / 2;
}

}  // namespace

// Keeps the low 32 bits, so it is correct only while the doubled area fits an int.
int RasterizationHelper::SignedArea32(int ax, int ay, int bx, int by, int cx, int cy) {
    return static_cast<int>(SignedArea64(ax, ay, bx, by, cx, cy));
}

// The products are unsigned so that an overflow wraps instead of being undefined. Points (0,0),
// (4,0), (0,4) give 16.
std::int64_t RasterizationHelper::SignedArea64(int ax, int ay, int bx, int by, int cx, int cy) {
    const auto span = [](int from, int to) { return static_cast<std::uint64_t>(std::int64_t{to} - from); };
    return static_cast<std::int64_t>(span(ay, cy) * span(ax, bx) - span(ax, cx) * span(ay, by));
}

// Neighbours of equal winding run along a shared edge in opposite directions, so one gets 0 and
// the other -1, which turns a value of 0 negative.
int RasterizationHelper::CalculateEdgeBias(int x0, int y0, int x1, int y1) {
    return (y0 != y1 ? y1 < y0 : x1 < x0) ? 0 : -1;
}

void RasterizationHelper::Initialize(Vector2 vertex0, Vector2 vertex1, Vector2 vertex2, int orientation,
                                     int subpixelBits) {
    subBits = std::clamp(subpixelBits, 0, MostSubpixelBits);
    subStep = 1 << subBits;
    subMask = subStep - 1;
    swap12 = orientation > 0;
    // Weights reverses this exchange, so callbacks see the caller's vertex order.
    if (swap12) std::swap(vertex1, vertex2);
    const auto fixed = [this](Vector2 vertex) { return Int2D(ToFixed(vertex.x, subStep), ToFixed(vertex.y, subStep)); };
    vertices = {fixed(vertex0), fixed(vertex1), fixed(vertex2)};
}

bool RasterizationHelper::CalculateBoundaries(const IntRect& rect) {
    IntRect box = IntRect::Empty();
    for (const Int2D vertex : vertices) box.Encapsulate(vertex);
    size = box.Size();
    // Rounds inwards to pixel centres: with 16 steps, 5 to 40 becomes 16 to 32. A triangle that
    // falls between centres leaves nothing.
    min = {(box.Min.X + subMask) & ~subMask, (box.Min.Y + subMask) & ~subMask};
    max = {box.Max.X & ~subMask, box.Max.Y & ~subMask};
    if (max.X < min.X || max.Y < min.Y) return false;
    if (rect.Min.X < rect.Max.X && rect.Min.Y < rect.Max.Y && !ClipToRect(rect)) return false;

    // Needs the clipped bounds, since the scan starts at this row and moves both ways.
    leftY = std::clamp(std::ranges::min(vertices, {}, &Int2D::X).Y & ~subMask, min.Y, max.Y);
    return true;
}

bool RasterizationHelper::ClipToRect(const IntRect& rect) {
    // In whole pixels, where a large viewport cannot overflow.
    const IntRect pixels = IntRect::FromCorners(min / subStep, max / subStep);
    // `rect.Max` is excluded but `max` is included, hence the 1 taken off.
    const IntRect visible = pixels.Intersection(IntRect::FromCorners(rect.Min, rect.Max - 1));
    min = visible.Min * subStep;
    max = visible.Max * subStep;
    return !visible.IsFlipped();
}

RasterizationHelper::Edges RasterizationHelper::EdgesAt(Int2D point, int rowStep) const {
    const auto edge = [&](Int2D from, Int2D to) {
        const int bias = CalculateEdgeBias(from.X, from.Y, to.X, to.Y);
        return Edge{.value = SignedArea64(from.X, from.Y, to.X, to.Y, point.X, point.Y) + bias,
                    .perColumn = std::int64_t{from.Y - to.Y} * subStep,
                    .perRow = std::int64_t{to.X - from.X} * rowStep};
    };
    return {edge(vertices[1], vertices[2]), edge(vertices[2], vertices[0]), edge(vertices[0], vertices[1])};
}

std::int64_t RasterizationHelper::DoubledArea() const {
    const auto& [a, b, c] = vertices;
    return SignedArea64(a.X, a.Y, b.X, b.Y, c.X, c.Y);
}

}  // namespace Tavo::ToolKit
