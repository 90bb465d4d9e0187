#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/type_name.h"
#include "engine/math/scalar.h"
#include "imageprocessing/pixmap/region.h"

namespace Tavo::ToolKit {

template <class T>
Pixmap<T> Pixmap<T>::FromTexture(Texture& texture) {
    CheckTexture2D(texture);
    throw std::invalid_argument("Texture->" + ShortTypeName(typeid(T)) + " conversion was not defined");
}

template <class T>
void Pixmap<T>::Initialize(int newWidth, int newHeight) {
    Initialize(PixelArray<T>(CheckedPixelCount(newWidth, newHeight)), newWidth, newHeight);
}

template <class T>
void Pixmap<T>::Initialize(const PixelArray<T>& newPixels, int newWidth, int newHeight) {
    if (newPixels.size() < static_cast<std::size_t>(CheckedPixelCount(newWidth, newHeight))) {
        throw std::length_error("The array is too short for the pixel map");
    }
    pixels = newPixels;
    width = newWidth;
    height = newHeight;
}

template <class T>
void Pixmap<T>::Deconstruct(PixelArray<T>& outPixels, Int2D& outSize) const {
    outPixels = pixels;
    outSize = Size();
}

template <class T>
void Pixmap<T>::Set(int x, int y, const T& value) {
    if (Contains(x, y)) pixels.data()[ToIndex(x, y)] = value;
}

template <class T>
Int2D Pixmap<T>::ToPoint(int index) const {
    if (width == 0) throw std::out_of_range("A pixel map without columns has no points");
    return {index % width, index / width};
}

template <class T>
void Pixmap<T>::Fill(const T& value) {
    std::ranges::fill(Span(), value);
}

template <class T>
void Pixmap<T>::Fill(const T& value, const IntRect& region) {
    Apply([&](int, int, int, const T&) { return value; }, region);
}

template <class T>
bool Pixmap<T>::IsAspectSizeSame(int& newWidth, int& newHeight, bool keepAspect) const {
    if (keepAspect) {
        const Vector2 size = Size();
        const Vector2 ratio = Vector2(Int2D(newWidth, newHeight)) / size;
        // A side of no length, asked for none, gives no number; the other side then sets the factor.
        const float factor = std::fmin(ratio.x, ratio.y);
        newWidth = width == 0 ? 0 : ToInt(factor * size.x);
        newHeight = height == 0 ? 0 : ToInt(factor * size.y);
    }
    return newWidth == width && newHeight == height;
}

template <class T>
Pixmap<T> Pixmap<T>::Resized(int newWidth, int newHeight, bool keepAspect) const {
    if (IsAspectSizeSame(newWidth, newHeight, keepAspect)) return Copy();
    Pixmap result(newWidth, newHeight);
    if (Count() == 0) return result;
    for (int y = 0; y < newHeight; ++y) {
        const std::span<const T> from = Row(static_cast<int>(std::int64_t{y} * height / newHeight));
        const std::span<T> to = result.Row(y);
        for (int x = 0; x < newWidth; ++x) to[x] = from[std::int64_t{x} * width / newWidth];
    }
    return result;
}

template <class T>
void Pixmap<T>::Resize(int newWidth, int newHeight, bool keepAspect) {
    if (!IsAspectSizeSame(newWidth, newHeight, keepAspect)) *this = Resized(newWidth, newHeight, false);
}

template <class T>
void Pixmap<T>::Blit(const Pixmap& source, int x, int y) {
    // A far corner that wraps round lands below its near one, so such a source is clipped away too.
    const IntRect area = Rect().Intersection({x, y, source.width, source.height});
    if (area.Min.X >= area.Max.X || area.Min.Y >= area.Max.Y) return;
    if (source.pixels.IsSharedWith(pixels)) return Blit(source.Copy(), x, y);
    for (int row = area.Min.Y; row < area.Max.Y; ++row) {
        std::copy_n(source.Row(row - y).data() + (area.Min.X - x), area.Width(), Row(row).data() + area.Min.X);
    }
}

template <class T>
Pixmap<T> Pixmap<T>::Extract(const IntRect& rect, const T& background) const {
    Pixmap result(rect.AbsSize(), background);
    result.Blit(*this, -rect.AbsMin());
    return result;
}

template <class T>
IntRect Pixmap<T>::CropRect(std::predicate<const T&> auto&& predicate) const {
    const int yMin = FindY(predicate, Rect());
    if (yMin < 0) return {};
    const int xMin = FindX(predicate, IntRect::FromCorners({0, yMin}, {width, height}));
    const int yMax = FindY(predicate, IntRect::FromCorners({xMin, height - 1}, {width, yMin - 1}));
    const int xMax = FindX(predicate, IntRect::FromCorners({width - 1, yMin}, {xMin - 1, yMax + 1}));
    return IntRect::FromCorners({xMin, yMin}, {xMax + 1, yMax + 1});
}

template <class T>
void Pixmap<T>::Crop(std::predicate<const T&> auto&& predicate) {
    if (const IntRect bounds = CropRect(predicate); bounds != Rect()) *this = Extract(bounds);
}

}  // namespace Tavo::ToolKit
