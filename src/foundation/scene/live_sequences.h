#pragma once

#include <type_traits>

#include "engine/core/ref.h"
#include "foundation/collections/sequence.h"

namespace Tavo::ToolKit {

/// Runs the search, which gives references, at the first request of each walk; hands out those alive when reached.
template <class Search>
auto LiveResults(Search search) {
    using Item = std::invoke_result_t<Search>::value_type;
    return Sequence<Item>([search]() -> Generator<Item> {
        for (const Item& item : search()) {
            if (item) co_yield item;
        }
    });
}

/// The sequences that `expand` gives for the living ones among the sources, one after another.
template <class T, class Sources, class Expand>
Sequence<T> ExpandLive(Sources sources, Expand expand) {
    return Sequence<T>([sources, expand]() -> Generator<T> {
        for (const auto& source : sources) {
            if (!source) continue;
            for (const T& item : expand(*source)) co_yield item;
        }
    });
}

}  // namespace Tavo::ToolKit
