#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace Tavo::ToolKit {

/// The last few numbers that were added, for their average.
class CircleList {
public:
    explicit CircleList(int size = 1) : values(std::max(size, 1)) {}

    void Add(float value) {
        values[added % values.size()] = value;
        ++added;
    }
    /// 0 when empty.
    float GetAverage() const {
        const auto held = static_cast<int>(std::min(added, values.size()));
        return held == 0 ? 0 : std::accumulate(values.begin(), values.begin() + held, 0.0f) / static_cast<float>(held);
    }
    void Clear() { added = 0; }

private:
    std::vector<float> values;
    size_t added = 0;
};

}  // namespace Tavo::ToolKit
