#pragma once

#include <algorithm>

#include "imageprocessing/pixmap/region.h"

namespace Tavo::ToolKit {

template <class T>
void Pixmap<T>::Scan(std::invocable<const T&> auto&& scanner) const {
    for (const T& pixel : Span()) scanner(pixel);
}

template <class T>
void Pixmap<T>::Scan(CellCallback<T> auto&& callback, const IntRect& region, const T& outside) const {
    const auto visit = [&](int index, int x, int y, const T& pixel) {
        callback(index, x, y, pixel);
        return false;
    };
    Scan(visit, region, outside, true);
}

template <class T>
template <bool ByColumns>
bool Pixmap<T>::ScanUntil(auto&& callback, const IntRect& region, const T& outside, bool stopValue, Int2D* position,
                          T* value) const {
    const auto stopsAt = [&](int x, int y) {
        const int index = Contains(x, y) ? ToIndex(x, y) : -1;
        const T& pixel = index < 0 ? outside : pixels.data()[index];
        if (value) *value = pixel;
        if (static_cast<bool>(callback(index, x, y, pixel)) != stopValue) return false;
        if (position) *position = {x, y};
        return true;
    };
    const AxisRun columns = AxisRun::Columns(region);
    const AxisRun rows = AxisRun::Rows(region);
    const bool stopped = ByColumns ? WalkUntil(columns, rows, stopsAt)
                                   : WalkUntil(rows, columns, [&](int y, int x) { return stopsAt(x, y); });
    if (stopped) return stopValue;
    if (position) *position = {-1, -1};
    if (value) *value = T();
    return !stopValue;
}

template <class T>
bool Pixmap<T>::ScanPerimeter(CellCallback<T> auto&& callback, bool stopValue) const {
    if (width <= 1 || height <= 1) return Scan(callback, stopValue);
    const IntRect sides[] = {
        {0, 0, width, 1}, {0, height - 1, width, 1}, {0, 1, 1, height - 2}, {width - 1, 1, 1, height - 2}};
    for (const IntRect& side : sides) {
        if (Scan(callback, side, T(), stopValue) == stopValue) return stopValue;
    }
    return !stopValue;
}

template <class T>
void Pixmap<T>::Apply(std::invocable<const T&> auto&& filter) {
    for (T& pixel : Span()) pixel = filter(pixel);
}

template <class T>
void Pixmap<T>::Apply(CellCallback<T> auto&& callback, const IntRect& region) {
    WalkUntil(AxisRun::Rows(region).ClippedTo(height), AxisRun::Columns(region).ClippedTo(width), [&](int y, int x) {
        const int index = ToIndex(x, y);
        pixels.data()[index] = callback(index, x, y, pixels.data()[index]);
        return false;
    });
}

template <class T>
template <class T2>
void Pixmap<T>::Apply(CellCallback<T2> auto&& callback, const IntRect& region, const std::type_identity_t<T2>& outside,
                      const Pixmap<T2>& source, Int2D offset) {
    const auto fromSource = [&](int index, int x, int y, const T&) {
        const Int2D at = Int2D(x, y) - offset;
        return callback(index, x, y, source.Get(at.X, at.Y, outside));
    };
    Apply(fromSource, region);
}

template <class T>
template <class T2>
Pixmap<T2> Pixmap<T>::Convert(std::invocable<const T&> auto&& converter) const {
    Pixmap<T2> result(width, height);
    T2* converted = result.Span().data();
    for (const T& pixel : Span()) *converted++ = converter(pixel);
    return result;
}

template <class T>
template <class T2>
Pixmap<T2> Pixmap<T>::Convert(CellCallback<T> auto&& callback, const IntRect& region, const T& outside) const {
    Pixmap<T2> result(region.AbsSize());
    result.template Apply<T>(callback, outside, *this, -region.Min);
    return result;
}

template <class T>
int Pixmap<T>::FindY(auto&& predicate, const IntRect& region) const {
    Int2D hit;
    ScanUntil<false>([&](int, int, int, const T& pixel) { return predicate(pixel); }, region, T(), true, &hit, nullptr);
    return hit.Y;
}

template <class T>
int Pixmap<T>::FindX(auto&& predicate, const IntRect& region) const {
    Int2D hit;
    ScanUntil<true>([&](int, int, int, const T& pixel) { return predicate(pixel); }, region, T(), true, &hit, nullptr);
    return hit.X;
}

}  // namespace Tavo::ToolKit
