#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Tavo {
namespace {

constexpr float Far = 1e10f;

/// The squared Euclidean distance transform of Felzenszwalb and Huttenlocher, with its scratch space.
class DistanceTransform {
public:
    DistanceTransform(int width, int height)
        : width(width), height(height), line(std::max(width, height)), apexes(line.size()), starts(line.size() + 1) {}

    void Apply(std::vector<float>& grid) {
        for (int x = 0; x < width; ++x) ApplyToLine(&grid[x], height, width);
        for (int y = 0; y < height; ++y) ApplyToLine(&grid[y * width], width, 1);
    }

private:
    /// Finds the lower envelope of the parabolas that stand on the cells, then samples it.
    void ApplyToLine(float* cells, int count, int stride) {
        for (int i = 0; i < count; ++i) line[i] = cells[i * stride];
        int last = 0;
        apexes[0] = 0;
        starts[0] = -Far;
        for (int i = 1; i < count; ++i) {
            while (last > 0 && Crossing(apexes[last], i) <= starts[last]) --last;
            starts[last + 1] = Crossing(apexes[last], i);
            apexes[++last] = i;
        }
        for (int i = 0, k = 0; i < count; ++i) {
            while (k < last && starts[k + 1] < static_cast<float>(i)) ++k;
            const int offset = i - apexes[k];
            cells[i * stride] = line[apexes[k]] + static_cast<float>(offset * offset);
        }
    }

    float Crossing(int a, int b) const {
        return (line[b] - line[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    int width;
    int height;
    std::vector<float> line;
    std::vector<int> apexes;
    std::vector<float> starts;
};

/// Positive inside. A partly covered pixel tells how far the edge is from its centre.
std::vector<float> SignedDistances(const GreyImage& coverage) {
    const size_t count = coverage.pixels.size();
    std::vector<float> toInk(count), toPaper(count);
    for (size_t i = 0; i < count; ++i) {
        const std::uint8_t ink = coverage.pixels[i];
        const float depth = static_cast<float>(ink) / 255 - 0.5f;
        toInk[i] = ink == 0 ? Far : depth < 0 ? depth * depth : 0;
        toPaper[i] = ink == 255 ? Far : depth > 0 ? depth * depth : 0;
    }
    DistanceTransform transform(coverage.width, coverage.height);
    transform.Apply(toInk);
    transform.Apply(toPaper);
    for (size_t i = 0; i < count; ++i) toPaper[i] = std::sqrt(toPaper[i]) - std::sqrt(toInk[i]);
    return toPaper;
}

}  // namespace

GreyImage HalfSizeDistanceField(const GreyImage& coverage, float spread) {
    const std::vector<float> distances = SignedDistances(coverage);
    GreyImage field{coverage.width / 2, coverage.height / 2, {}};
    field.pixels.reserve(coverage.pixels.size() / 4);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float* lower = &distances[2 * (y * coverage.width + x)];
            const float* upper = lower + coverage.width;
            const float distance = (lower[0] + lower[1] + upper[0] + upper[1]) / 8;
            const float level = std::clamp(127.5f + 127.5f * distance / spread, 0.0f, 255.0f);
            field.pixels.push_back(static_cast<std::uint8_t>(std::lround(level)));
        }
    }
    return field;
}

}  // namespace Tavo
