#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Tavo::ToolKit {

/// An end index that stands for the end of any list.
inline constexpr int ToTheEnd = std::numeric_limits<int>::max();

/// A stretch of a list or a text that lies wholly inside it.
struct IndexRange {
    std::ptrdiff_t start = 0;
    std::ptrdiff_t length = 0;

    /// The part of [start, end) that exists among `count` items; a negative index counts from the end.
    static constexpr IndexRange Within(std::ptrdiff_t count, int start, int end) {
        const auto resolve = [count](int index) {
            return std::clamp<std::ptrdiff_t>(index < 0 ? index + count : index, 0, count);
        };
        return {resolve(start), std::max<std::ptrdiff_t>(resolve(end) - resolve(start), 0)};
    }
};

}  // namespace Tavo::ToolKit
