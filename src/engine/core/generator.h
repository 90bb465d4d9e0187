#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Tavo {

/// A sequence that a coroutine makes with `co_yield`, an item at a time as it is walked, and that can be walked once.
/// The coroutine outlives its call, so it takes its arguments by value. What it throws reaches the walker.
template <class T>
class [[nodiscard]] Generator {
public:
    struct promise_type {
        // Without a constructor of its own, the promise would be filled from the coroutine's arguments.
        promise_type() = default;

        std::optional<T> current;
        std::exception_ptr failure;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T item) {
            current.emplace(std::move(item));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    /// Holds the item that the walk stands on.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Generator& source) : source(&source), item(source.Next()) {}

        T& operator*() const { return item.value(); }
        Iterator& operator++() {
            item = source->Next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !item; }

    private:
        Generator* source;
        mutable std::optional<T> item;
    };

    /// An empty sequence.
    Generator() = default;
    Generator(Generator&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Generator& operator=(Generator other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Generator() {
        if (handle) handle.destroy();
    }

    /// Nothing once the sequence has ended.
    std::optional<T> Next() {
        if (!handle || handle.done()) return std::nullopt;
        handle.resume();
        promise_type& promise = handle.promise();
        if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
        return std::exchange(promise.current, std::nullopt);
    }

    /// All the items that are left.
    std::vector<T> ToVector() {
        std::vector<T> items;
        while (std::optional<T> item = Next()) items.push_back(std::move(*item));
        return items;
    }

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Generator(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace Tavo
