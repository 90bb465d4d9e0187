#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/generator.h"

namespace Tavo::ToolKit {

/// A lazy sequence that can be walked any number of times, each walk running its recipe afresh.
/// A walk keeps the recipe alive, so the recipe may be a coroutine lambda with captures.
template <class T>
class [[nodiscard]] Sequence {
    using Recipe = std::function<Generator<T>()>;

public:
    /// One walk over the sequence.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(std::shared_ptr<const Recipe> source)
            : recipe(std::move(source)), walk((*recipe)()), item(walk.Next()) {}

        const T& operator*() const { return item.value(); }
        Iterator& operator++() {
            item = walk.Next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !item; }

    private:
        std::shared_ptr<const Recipe> recipe;
        Generator<T> walk;
        std::optional<T> item;
    };

    /// An empty sequence.
    Sequence() : Sequence([] { return Generator<T>(); }) {}
    explicit Sequence(Recipe recipe) : recipe(std::make_shared<const Recipe>(std::move(recipe))) {}

    Iterator begin() const { return Iterator(recipe); }
    std::default_sentinel_t end() const { return {}; }

    /// The items that pass the test, which is made as each is reached.
    template <class Test>
    Sequence Where(Test test) const {
        return Sequence([items = *this, test]() -> Generator<T> {
            for (const T& item : items) {
                if (test(item)) co_yield item;
            }
        });
    }

    T FirstOrDefault() const {
        const Iterator first = begin();
        return first == end() ? T() : *first;
    }

    std::vector<T> ToVector() const { return (*recipe)().ToVector(); }

private:
    std::shared_ptr<const Recipe> recipe;
};

}  // namespace Tavo::ToolKit
