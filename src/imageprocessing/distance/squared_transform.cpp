#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "imageprocessing/distance/euclidean_distance_field.h"

namespace Tavo::ToolKit::EuclideanDistanceField {
namespace {

/// Carries squared distances along every column, a row at a time: successive squares differ by 1, 3, 5...
void SpreadAlongColumns(Pixmap<int>& map, int firstRow, int direction) {
    const int width = map.Width();
    std::vector<int> nextIncrement(width, 1);
    int* increments = nextIncrement.data();
    for (int y = firstRow + direction; y >= 0 && y < map.Height(); y += direction) {
        const int* previous = map.Row(y - direction).data();
        int* row = map.Row(y).data();
        for (int x = 0; x < width; ++x) {
            const int carried = WrappingAdd(previous[x], increments[x]);
            const bool nearer = (carried < row[x]) & (carried > previous[x]);  // The second test fails on overflow.
            row[x] = nearer ? carried : row[x];
            increments[x] = nearer ? increments[x] + 2 : 1;
        }
    }
}

/// The curve (x - column)² + value, less the x² that all such curves share; it is the lowest from `start` on.
struct Parabola {
    std::int64_t column = 0;
    std::int64_t level = 0;
    std::int64_t start = 0;

    std::int64_t At(std::int64_t x) const { return level - 2 * column * x; }
};

/// Replaces a row by the lower envelope of its parabolas (Meijster). `stack` has room for one per pixel.
void TakeLowerEnvelope(std::span<int> pixels, Parabola* stack) {
    int* row = pixels.data();
    const std::int64_t width = std::ssize(pixels);
    std::ptrdiff_t count = 0;
    for (std::int64_t x = 0; x < width; ++x) {
        Parabola next{x, row[x] + x * x, 0};
        while (count > 0 && stack[count - 1].At(stack[count - 1].start) > next.At(stack[count - 1].start)) --count;
        if (count > 0) {
            const Parabola& top = stack[count - 1];
            if (top.At(width - 1) <= next.At(width - 1)) continue;
            // The quotient is below the width, where dividing doubles is exact enough and far quicker.
            next.start = 1 + static_cast<std::int64_t>(static_cast<double>(next.level - top.level) /
                                                       static_cast<double>(2 * (x - top.column)));
        }
        stack[count++] = next;
    }
    // The pieces start further right the higher they lie in the stack, and the lowest starts at 0.
    for (std::int64_t x = width - 1; count > 0; --count) {
        const Parabola& piece = stack[count - 1];
        for (; x >= piece.start; --x) row[x] = static_cast<int>(piece.At(x) + x * x);
    }
}

/// The transform of one line of a sampled function (Felzenszwalb and Huttenlocher), with its work arrays.
class SampledLineTransform {
public:
    explicit SampledLineTransform(int longest) : values(longest), vertices(longest), borders(longest + 1) {}

    void Apply(float* line, int length, std::ptrdiff_t stride) {
        for (int i = 0; i < length; ++i) values[i] = line[i * stride];
        const int last = BuildEnvelope(length);
        for (int i = 0, piece = 0; i < length; ++i) {
            while (piece < last && borders[piece + 1] < static_cast<float>(i)) ++piece;
            line[i * stride] = values[vertices[piece]] + Square(i - vertices[piece]);
        }
    }

private:
    static constexpr float Unbounded = 1e20f;

    static float Square(int value) { return static_cast<float>(std::int64_t{value} * value); }

    float Crossing(int right, int left) const {
        return ((values[right] + Square(right)) - (values[left] + Square(left))) /
               static_cast<float>(2 * (right - left));
    }

    /// Answers the number of the envelope's last piece.
    int BuildEnvelope(int length) {
        int top = 0;
        vertices[0] = 0;
        for (int i = 1; i < length; ++i) {
            float crossing = Crossing(i, vertices[top]);
            while (top > 0 && crossing <= borders[top]) crossing = Crossing(i, vertices[--top]);
            vertices[++top] = i;
            borders[top] = std::max(-Unbounded, crossing);
        }
        return top;
    }

    std::vector<float> values;
    std::vector<int> vertices;
    /// Where each piece takes over from the one before it.
    std::vector<float> borders;
};

}  // namespace

void DistanceTransform(Pixmap<int>& pixmap) {
    SpreadAlongColumns(pixmap, 0, 1);
    SpreadAlongColumns(pixmap, pixmap.Height() - 1, -1);
    std::vector<Parabola> stack(pixmap.Width());
    for (int y = 0; y < pixmap.Height(); ++y) TakeLowerEnvelope(pixmap.Row(y), stack.data());
}

void DistanceTransform(Pixmap<float>& pixmap) {
    if (pixmap.Count() == 0) return;
    const auto [width, height] = pixmap.Size();
    SampledLineTransform transform(std::max(width, height));
    for (int x = 0; x < width; ++x) transform.Apply(&pixmap(x, 0), height, width);
    for (int y = 0; y < height; ++y) transform.Apply(&pixmap(0, y), width, 1);
}

}  // namespace Tavo::ToolKit::EuclideanDistanceField
