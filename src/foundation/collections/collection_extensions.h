#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "foundation/ranges/index_range.h"

/// Slicing and searching for any list. Ranges are [start, end), and a negative index counts from the end.
namespace Tavo::ToolKit::CollectionExtensions {

template <std::ranges::input_range Items>
bool None(Items&& sequence) {
    return std::ranges::begin(sequence) == std::ranges::end(sequence);
}

template <std::ranges::input_range Items, class Match>
bool None(Items&& sequence, Match match) {
    return std::ranges::none_of(sequence, match);
}

/// Takes a collection, or a pointer to one, or an optional one.
template <class Items>
bool IsNullOrEmpty(Items&& collection) {
    if constexpr (std::ranges::input_range<Items>) {
        return None(collection);
    } else {
        return !collection || None(*collection);
    }
}

template <std::ranges::random_access_range List>
std::vector<std::ranges::range_value_t<List>> Slice(const List& list, int start, int end = ToTheEnd) {
    const auto range = IndexRange::Within(std::ssize(list), start, end);
    const auto first = std::ranges::begin(list) + range.start;
    return {first, first + range.length};
}

template <std::ranges::random_access_range List>
void Fill(List&& list, const std::ranges::range_value_t<List>& value, int start = 0, int end = ToTheEnd) {
    const auto range = IndexRange::Within(std::ssize(list), start, end);
    std::fill_n(std::ranges::begin(list) + range.start, range.length, value);
}

namespace Detail {

/// Where a bisection ended, and whether the key stands there.
struct Bisection {
    int index;
    bool found;
};

template <class List, class Key, class Comparer>
Bisection Bisect(const List& list, const Key& key, Comparer& comparer, int indexMin, int indexMax) {
    int low = std::max(indexMin, 0);
    int high = std::min(indexMax, static_cast<int>(std::size(list)) - 1);
    while (low <= high) {
        const int middle = std::midpoint(low, high);
        const auto order = comparer(key, list[middle]);
        if (order == 0) return {middle, true};
        if (order < 0) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return {low, false};
}

}  // namespace Detail

/// The index of an element equal to the key, or -1. Here both limits are included, and `comparer(key, element)` is
/// negative when the key sorts first.
template <std::ranges::random_access_range List, class Key, class Comparer>
int BinarySearch(const List& list, const Key& key, Comparer comparer, int indexMin = 0, int indexMax = ToTheEnd) {
    const auto [index, found] = Detail::Bisect(list, key, comparer, indexMin, indexMax);
    return found ? index : -1;
}

/// As `BinarySearch`, but for an absent key the place where it belongs.
template <std::ranges::random_access_range List, class Key, class Comparer>
int InsertionSearch(const List& list, const Key& key, Comparer comparer, int indexMin = 0, int indexMax = ToTheEnd) {
    if (None(list)) return 0;
    if (indexMin >= std::ssize(list)) throw std::out_of_range("The search starts beyond the list");
    return Detail::Bisect(list, key, comparer, indexMin, indexMax).index;
}

/// The element that a search for a minimum settled on; -1 and not-a-number in an empty list.
struct Minimum {
    int index = -1;
    float value = std::numeric_limits<float>::quiet_NaN();

    bool operator==(const Minimum&) const = default;
};

/// Walks from `start` to `end`, both included, in either direction. Unless `global`, it stops once the metric no
/// longer falls. Elements whose metric is not a number are passed over.
template <std::ranges::random_access_range List, std::invocable<std::ranges::range_value_t<List>> Metric>
Minimum FindMinimum(const List& list, Metric metric, int start = 0, int end = ToTheEnd, bool global = true) {
    if (None(list)) return {};
    const int last = static_cast<int>(std::size(list)) - 1;
    const auto measure = [&](int index) {
        return Minimum{index, static_cast<float>(std::invoke(metric, list[index]))};
    };

    int index = std::clamp(start, 0, last);
    end = std::clamp(end, 0, last);
    Minimum best = measure(index);
    while (index != end) {
        index += index < end ? 1 : -1;
        const Minimum next = measure(index);
        if (std::isnan(next.value)) continue;
        if (next.value < best.value || std::isnan(best.value)) {
            best = next;
        } else if (!global) {
            break;
        }
    }
    return best;
}

/// The lower of the two local minima on either side of `start`; of equal ones the nearer, then the later.
template <std::ranges::random_access_range List, std::invocable<std::ranges::range_value_t<List>> Metric>
Minimum FindMinimum(const List& list, int start, Metric metric) {
    const int last = static_cast<int>(std::size(list)) - 1;
    if (start <= 0) return FindMinimum(list, metric, 0, last, false);
    if (start >= last) return FindMinimum(list, metric, last, 0, false);

    const Minimum left = FindMinimum(list, metric, start, 0, false);
    const Minimum right = FindMinimum(list, metric, start + 1, last, false);
    if (left.value == right.value) return start - left.index < right.index - start ? left : right;
    return right.value < left.value ? right : left;
}

}  // namespace Tavo::ToolKit::CollectionExtensions
