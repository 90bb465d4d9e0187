/*
 * Finds the outline of the ink as short segments, one cell of four pixels at a time, then lets
 * each segment lower the distances of the field pixels near it. The sign comes last, from the ink
 * of the four coverage pixels that make up a field pixel. Distances stay squared until then, which
 * spares a root for every candidate.
 */
#include "engine/text/distance_field.h"

#include <array>

#include "engine/math/vector.h"

namespace Tavo {
namespace {

/// A piece of the ink's edge, in pixels of the field, whose centres lie on whole numbers.
struct Segment {
    Vector2 from;
    Vector2 to;
};

float InkAt(const GreyImage& coverage, int x, int y) { return coverage.pixels[y * coverage.width + x] / 255.0f; }

/// Marching squares over the pixels' centres. The ink of two neighbours together says where between them the edge lies.
std::vector<Segment> TraceEdges(const GreyImage& coverage) {
    constexpr std::array<Vector2, 4> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::vector<Segment> edges;
    for (int y = 0; y + 1 < coverage.height; ++y) {
        for (int x = 0; x + 1 < coverage.width; ++x) {
            const float ink[] = {InkAt(coverage, x, y), InkAt(coverage, x + 1, y), InkAt(coverage, x + 1, y + 1),
                                 InkAt(coverage, x, y + 1)};
            // Walks round the cell, so crossings come in pairs: two give one segment, four give
            // two.
            for (size_t side = 0, crossings = 0; side < Corners.size(); ++side) {
                size_t inside = side;
                size_t outside = (side + 1) % 4;
                if ((ink[inside] > 0.5f) == (ink[outside] > 0.5f)) continue;
                if (ink[inside] < ink[outside]) std::swap(inside, outside);

                // Full ink beside none puts the edge halfway, at 0.5; with 0.4 outside instead of
                // none it moves to 0.9, nearer the outer pixel.
                const Vector2 inCell = Lerp(Corners[inside], Corners[outside], ink[inside] + ink[outside] - 0.5f);
                // Coverage pixels 0 and 1 form field pixel 0, whose centre is at 0.5 between them:
                // (0.5 - 0.5) / 2 = 0.
                const Vector2 point = (Vector2(x, y) + inCell - 0.5f) / 2.0f;
                if (crossings++ % 2 == 0) edges.push_back({point, point});
                edges.back().to = point;
            }
        }
    }
    return edges;
}

/// Lowers the squared distances of the pixels within `reach` of the segment.
void Approach(const Segment& edge, float reach, const GreyImage& field, std::vector<float>& squaredDistances) {
    const Vector2 way = edge.to - edge.from;
    // The lower bound keeps a segment without length from dividing by zero; it then acts as a
    // point.
    const Vector2 perLength = way / std::max(SquaredLength(way), NegligibleLength);
    const int left = std::max(0, FloorToInt(edge.from.x - reach));
    const int right = std::min(field.width - 1, CeilToInt(edge.from.x + reach));
    const int top = std::min(field.height - 1, CeilToInt(edge.from.y + reach));
    for (int y = std::max(0, FloorToInt(edge.from.y - reach)); y <= top; ++y) {
        float* row = &squaredDistances[y * field.width];
        const float dy = static_cast<float>(y) - edge.from.y;
        for (int x = left; x <= right; ++x) {
            const float dx = static_cast<float>(x) - edge.from.x;
            const float along = Clamp01(dx * perLength.x + dy * perLength.y);
            const float offX = dx - along * way.x;
            const float offY = dy - along * way.y;
            row[x] = std::min(row[x], offX * offX + offY * offY);
        }
    }
}

}  // namespace

GreyImage HalfSizeDistanceField(const GreyImage& coverage, float spread) {
    GreyImage field{coverage.width / 2, coverage.height / 2, {}};
    // Starting at the full spread makes pixels that no segment reaches end as 255 or 0.
    std::vector<float> squaredDistances(coverage.pixels.size() / 4, spread * spread);
    for (const Segment& edge : TraceEdges(coverage)) Approach(edge, spread, field, squaredDistances);

    field.pixels.reserve(squaredDistances.size());
    for (int y = 0; y < coverage.height; y += 2) {
        for (int x = 0; x < coverage.width; x += 2) {
            const float ink = InkAt(coverage, x, y) + InkAt(coverage, x + 1, y) + InkAt(coverage, x, y + 1) +
                              InkAt(coverage, x + 1, y + 1);
            // The number of pixels written so far is the index of this one. With a spread of 10, a
            // pixel 5 inside gets 127.5 + 63.75, rounded to 191.
            const float distance = std::sqrt(squaredDistances[field.pixels.size()]) * Sign(ink / 4 - 0.5f);
            field.pixels.push_back(static_cast<std::uint8_t>(RoundToInt(127.5f + 127.5f * distance / spread)));
        }
    }
    return field;
}

}  // namespace Tavo
