#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>

namespace Tavo::ToolKit {

/// A fixed-length array that all its copies share: it lives as long as any of them, and a write through one is seen by
/// all. Unlike a vector's, its `bool` form is a real array.
template <class T>
class PixelArray {
public:
    PixelArray() = default;
    /// `length` zero pixels.
    explicit PixelArray(std::size_t length) : elements(new T[length]()), length(length) {}
    explicit PixelArray(std::span<const T> values) : elements(new T[values.size()]), length(values.size()) {
        std::ranges::copy(values, begin());
    }
    PixelArray(std::initializer_list<T> values) : PixelArray(std::span(values.begin(), values.size())) {}

    // Copy only: a moved-from array would keep a length without elements.
    PixelArray(const PixelArray&) = default;
    PixelArray& operator=(const PixelArray&) = default;
    ~PixelArray() = default;

    T* data() const { return elements.get(); }
    T* begin() const { return data(); }
    T* end() const { return data() + length; }
    std::size_t size() const { return length; }
    bool empty() const { return length == 0; }

    T& operator[](std::size_t index) const {
        if (index >= length) throw std::out_of_range("Pixel index outside the array");
        return data()[index];
    }

    bool IsSharedWith(const PixelArray& other) const { return elements == other.elements; }

private:
    std::shared_ptr<T[]> elements;
    std::size_t length = 0;
};

}  // namespace Tavo::ToolKit
