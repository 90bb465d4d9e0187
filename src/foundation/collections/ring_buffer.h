#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/scalar.h"

namespace Tavo::ToolKit {

/// A double-ended list in a circular array. It either grows, or has a fixed size and makes room for a new item by
/// dropping the one at the other end. A negative position counts from the back.
template <class T>
class RingBuffer {
public:
    /// Reads by position, so the buffer may change while it is walked.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const RingBuffer& owner) : owner(&owner) {}

        const T& operator*() const { return (*owner)[position]; }
        Iterator& operator++() {
            ++position;
            return *this;
        }
        void operator++(int) { ++position; }
        bool operator==(std::default_sentinel_t) const { return position >= owner->Count(); }

    private:
        const RingBuffer* owner;
        int position = 0;
    };

    /// A positive `size` is fixed. With `erase`, the slot of a removed item is reset, and lets go of what it held.
    explicit RingBuffer(int size = 0, bool erase = true) : fixedSize(size > 0 ? size : Growable), erase(erase) {
        Resize(size);
    }
    explicit RingBuffer(bool erase) : RingBuffer(0, erase) {}

    template <std::ranges::input_range Items>
        requires(!std::same_as<std::remove_cvref_t<Items>, RingBuffer>)
    explicit RingBuffer(Items&& collection, bool erase = true) : RingBuffer(0, erase) {
        if constexpr (std::ranges::sized_range<Items>) Resize(static_cast<int>(std::ranges::size(collection)));
        AddRange(collection);
    }

    int Count() const { return count; }
    bool IsReadOnly() const { return false; }
    int Capacity() const { return fixedSize == Growable ? SlotCount() : fixedSize; }

    /// Keeps every item, and makes the buffer growable for good.
    void SetCapacity(int value) {
        Resize(std::max(value, count));
        fixedSize = Growable;
    }

    void TrimExcess() { Resize(std::max(count, LeastCapacity)); }

    const T& operator[](int index) const { return At(Position(index, count)); }
    T& operator[](int index) { return At(Position(index, count)); }

    const T& First() const {
        RequireItems();
        return At(0);
    }

    const T& Last() const {
        RequireItems();
        return At(count - 1);
    }

    void AddFirst(T item) {
        GrowFirst();
        At(0) = std::move(item);
    }

    void AddLast(T item) {
        GrowLast();
        At(count - 1) = std::move(item);
    }

    void Add(T item) { AddLast(std::move(item)); }

    template <std::ranges::input_range Items>
    void AddRange(Items&& collection) {
        for (auto&& item : collection) AddLast(item);
    }

    /// Moves the shorter side.
    void Insert(int index, T item) {
        index = Position(index, count + 1);
        if (index == count) return AddLast(std::move(item));
        if (index <= count / 2) {
            GrowFirst();
            MoveGap(0, index);
        } else {
            GrowLast();
            MoveGap(count - 1, index);
        }
        At(index) = std::move(item);
    }

    T PopFirst() {
        RequireItems();
        T item = std::move(At(0));
        RemoveFirst();
        return item;
    }

    T PopLast() {
        RequireItems();
        T item = std::move(At(count - 1));
        RemoveLast();
        return item;
    }

    void RemoveFirst(int number = 1) {
        Vacate(0, Removable(number));
        startIndex = Slot(number);
    }

    void RemoveLast(int number = 1) { Vacate(count - Removable(number), number); }

    /// Moves the shorter side.
    void RemoveAt(int index) {
        index = Position(index, count);
        if (index <= count / 2) {
            MoveGap(index, 0);
            RemoveFirst();
        } else {
            MoveGap(index, count - 1);
            RemoveLast();
        }
    }

    /// Removes the first equal item.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    void Clear() { RemoveLast(count); }

    /// -1 when no item is equal.
    int IndexOf(const T& item) const {
        for (int i = 0; i < count; ++i) {
            if (At(i) == item) return i;
        }
        return -1;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < count)
            throw std::invalid_argument("The destination is too short");
        std::ranges::copy(*this, array.begin() + arrayIndex);
    }

    std::vector<T> ToArray() const {
        std::vector<T> array;
        array.reserve(count);
        std::ranges::copy(*this, std::back_inserter(array));
        return array;
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    static constexpr int Growable = -1;
    static constexpr int LeastCapacity = 4;

    /// Wraps an item so that a buffer of bools hands out real references too.
    struct Cell {
        T item{};
    };

    int SlotCount() const { return static_cast<int>(buffer.size()); }
    int Slot(int position) const { return (startIndex + position) & (SlotCount() - 1); }
    const T& At(int position) const { return buffer[Slot(position)].item; }
    T& At(int position) { return buffer[Slot(position)].item; }

    int Position(int index, int limit) const {
        if (index < 0) index += count;
        if (index < 0 || index >= limit) throw std::out_of_range("Index is out of range");
        return index;
    }

    void RequireItems() const {
        if (count == 0) throw std::logic_error("Buffer is empty");
    }

    int Removable(int number) const {
        if (number < 0) throw std::logic_error("Cannot remove negative number of elements");
        if (number > count) throw std::out_of_range("Cannot remove more elements than contained");
        return number;
    }

    void GrowFirst() {
        if (count != fixedSize) Grow();
        startIndex = Slot(-1);
    }

    void GrowLast() {
        if (count != fixedSize) return Grow();
        startIndex = Slot(1);
    }

    void Grow() {
        if (count == SlotCount()) Resize(std::max(count + 1, LeastCapacity));
        ++count;
    }

    /// Shifts the items between the two positions, so that the free slot at `from` comes to lie at `to`.
    void MoveGap(int from, int to) {
        const int step = from < to ? 1 : -1;
        for (int i = from; i != to; i += step) At(i) = std::move(At(i + step));
    }

    void Vacate(int position, int number) {
        if (erase) {
            for (int i = 0; i < number; ++i) At(position + i) = T();
        }
        count -= number;
    }

    void Resize(int size) {
        const int slots = NextPowerOfTwo(size);
        if (slots < size) throw std::length_error("The buffer is too large");
        if (slots == SlotCount()) return;

        std::vector<Cell> resized(slots);
        for (int i = 0; i < count; ++i) resized[i].item = std::move(At(i));
        buffer = std::move(resized);
        startIndex = 0;
    }

    std::vector<Cell> buffer;  // its length is a power of two, so that wrapping is a mask
    int startIndex = 0;
    int count = 0;
    int fixedSize;
    bool erase;
};

}  // namespace Tavo::ToolKit
