#pragma once

#include <algorithm>

#include "foundation/geometry/int_rect.h"

namespace Tavo::ToolKit {

/// The coordinates that a region covers on one axis: from `start` towards `end`, which is excluded.
struct AxisRun {
    int start = 0;
    int end = 0;

    static constexpr AxisRun Columns(const IntRect& region) { return {region.Min.X, region.Max.X}; }
    static constexpr AxisRun Rows(const IntRect& region) { return {region.Min.Y, region.Max.Y}; }

    constexpr int Step() const { return start < end ? 1 : -1; }

    /// The part of the run within 0 to `length` - 1, in the same direction; empty when there is none.
    constexpr AxisRun ClippedTo(int length) const {
        if (start < end) return {std::clamp(start, 0, length), std::clamp(end, 0, length)};
        return {std::clamp(start, -1, length - 1), std::clamp(end, -1, length - 1)};
    }
};

/// Calls `visit(outer, inner)` for every pair until it answers true, and tells whether it did.
template <class Visitor>
constexpr bool WalkUntil(AxisRun outer, AxisRun inner, Visitor&& visit) {
    for (int i = outer.start; i != outer.end; i += outer.Step()) {
        for (int j = inner.start; j != inner.end; j += inner.Step()) {
            if (visit(i, j)) return true;
        }
    }
    return false;
}

}  // namespace Tavo::ToolKit
