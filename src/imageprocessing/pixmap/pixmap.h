#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>

#include "engine/math/color.h"
#include "foundation/geometry/int2d.h"
#include "foundation/geometry/int_rect.h"
#include "imageprocessing/pixmap/pixel_array.h"

namespace Tavo {
class Texture;
}

namespace Tavo::ToolKit {

/// The number of pixels of a map of that size. Throws `std::length_error` for a negative side or a count beyond `int`.
int CheckedPixelCount(int width, int height);

/// Throws `std::bad_cast` unless the texture is a 2D one.
void CheckTexture2D(Texture& texture);

/// Called as `callback(index, x, y, pixel)`; the index of a position off the map is -1.
template <class F, class T>
concept CellCallback = std::invocable<F&, int, int, int, const T&>;

/// A two-dimensional array of pixels, row after row from row 0 (the bottom row of a texture).
/// Copying a map shares its pixels; `Copy` duplicates them.
template <class T>
class Pixmap {
public:
    Pixmap() = default;
    Pixmap(int width, int height) { Initialize(width, height); }
    Pixmap(int width, int height, const T& value) : Pixmap(width, height) { Fill(value); }
    Pixmap(const PixelArray<T>& pixels, int width, int height) { Initialize(pixels, width, height); }
    explicit Pixmap(Int2D size) : Pixmap(size.X, size.Y) {}
    Pixmap(Int2D size, const T& value) : Pixmap(size.X, size.Y, value) {}
    Pixmap(const PixelArray<T>& pixels, Int2D size) : Pixmap(pixels, size.X, size.Y) {}

    /// A copy of a 2D texture's pixels. Throws `std::bad_cast` for another kind of texture, and then
    /// `std::invalid_argument` unless `T` is `Color` or `Color32`.
    static Pixmap FromTexture(Texture& texture);

    /// Gives the map a new array of zero pixels.
    void Initialize(int newWidth, int newHeight);
    /// Shares an array, which must hold at least `newWidth * newHeight` pixels.
    void Initialize(const PixelArray<T>& newPixels, int newWidth, int newHeight);
    void Initialize(Int2D size) { Initialize(size.X, size.Y); }
    void Initialize(const PixelArray<T>& newPixels, Int2D size) { Initialize(newPixels, size.X, size.Y); }

    int Width() const { return width; }
    int Height() const { return height; }
    Int2D Size() const { return {width, height}; }
    IntRect Rect() const { return {0, 0, width, height}; }
    int Count() const { return width * height; }

    /// The live array; a copy of the handle keeps it alive.
    const PixelArray<T>& Pixels() const { return pixels; }
    void Deconstruct(PixelArray<T>& outPixels, Int2D& outSize) const;

    /// The first `Count` pixels, for hot loops.
    std::span<T> Span() { return {pixels.data(), static_cast<std::size_t>(Count())}; }
    std::span<const T> Span() const { return {pixels.data(), static_cast<std::size_t>(Count())}; }
    /// One row, for hot loops; the caller keeps `y` on the map.
    std::span<T> Row(int y) { return Span().subspan(ToIndex(0, y), width); }
    std::span<const T> Row(int y) const { return Span().subspan(ToIndex(0, y), width); }

    /// Checked against the array only: an `x` beyond the row names a pixel of another row.
    T& operator()(int x, int y) { return pixels[ToIndex(x, y)]; }
    const T& operator()(int x, int y) const { return pixels[ToIndex(x, y)]; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    T Get(int x, int y, const T& outside) const { return Contains(x, y) ? pixels.data()[ToIndex(x, y)] : outside; }
    /// Does nothing off the map.
    void Set(int x, int y, const T& value);

    int ToIndex(int x, int y) const { return x + y * width; }
    int ToIndex(Int2D point) const { return ToIndex(point.X, point.Y); }
    Int2D ToPoint(int index) const;

    // Whole maps (pixmap.inl)

    Pixmap Copy() const { return {PixelArray<T>(Span()), width, height}; }
    void Fill(const T& value);
    /// Regions are walked from `Min` towards `Max`, which is excluded; backwards where they are flipped.
    void Fill(const T& value, const IntRect& region);

    /// With `keepAspect`, shrinks the request to this map's proportions (truncating, so it may come out a pixel short).
    /// Tells whether the request then equals the map's size.
    bool IsAspectSizeSame(int& newWidth, int& newHeight, bool keepAspect) const;
    /// Nearest-neighbour scaling; always a new map.
    Pixmap Resized(int newWidth, int newHeight, bool keepAspect) const;
    void Resize(int newWidth, int newHeight, bool keepAspect);

    /// Copies `source` in with its first pixel at (x, y), clipped to this map.
    void Blit(const Pixmap& source, int x, int y);
    void Blit(const Pixmap& source, Int2D position) { Blit(source, position.X, position.Y); }
    Pixmap Extract(const IntRect& rect, const T& background = T()) const;

    /// The bounds of the pixels that satisfy the predicate; all zero when there are none.
    IntRect CropRect(std::predicate<const T&> auto&& predicate) const;
    Pixmap Cropped(std::predicate<const T&> auto&& predicate) const { return Extract(CropRect(predicate)); }
    void Crop(std::predicate<const T&> auto&& predicate);

    // Scans and per-pixel operations (pixmap_scans.inl)

    void Scan(std::invocable<const T&> auto&& scanner) const;
    void Scan(CellCallback<T> auto&& callback) const { Scan(callback, Rect(), T()); }
    /// Row by row; cells off the map are reported with `outside`.
    void Scan(CellCallback<T> auto&& callback, const IntRect& region, const T& outside) const;

    /// Stops at the first cell for which the callback answers `stopValue`, and then answers the same. Otherwise it
    /// answers the opposite, with the position (-1, -1) and a zero value.
    bool Scan(CellCallback<T> auto&& callback, const IntRect& region, const T& outside, bool stopValue, Int2D& position,
              T& value) const {
        return ScanUntil<false>(callback, region, outside, stopValue, &position, &value);
    }
    bool Scan(CellCallback<T> auto&& callback, const IntRect& region, const T& outside, bool stopValue) const {
        return ScanUntil<false>(callback, region, outside, stopValue, nullptr, nullptr);
    }
    bool Scan(CellCallback<T> auto&& callback, bool stopValue, Int2D& position, T& value) const {
        return Scan(callback, Rect(), T(), stopValue, position, value);
    }
    bool Scan(CellCallback<T> auto&& callback, bool stopValue) const { return Scan(callback, Rect(), T(), stopValue); }

    /// As `Scan`, column by column.
    bool ScanYX(CellCallback<T> auto&& callback, const IntRect& region, const T& outside, bool stopValue,
                Int2D& position, T& value) const {
        return ScanUntil<true>(callback, region, outside, stopValue, &position, &value);
    }
    bool ScanYX(CellCallback<T> auto&& callback, const IntRect& region, const T& outside, bool stopValue) const {
        return ScanUntil<true>(callback, region, outside, stopValue, nullptr, nullptr);
    }
    bool ScanYX(CellCallback<T> auto&& callback, bool stopValue, Int2D& position, T& value) const {
        return ScanYX(callback, Rect(), T(), stopValue, position, value);
    }
    bool ScanYX(CellCallback<T> auto&& callback, bool stopValue) const {
        return ScanYX(callback, Rect(), T(), stopValue);
    }

    /// As `Scan`, over the first row, the last row, the first column and the last column; each corner once.
    bool ScanPerimeter(CellCallback<T> auto&& callback, bool stopValue) const;

    /// Replaces every pixel by what the callback answers.
    void Apply(std::invocable<const T&> auto&& filter);
    void Apply(CellCallback<T> auto&& callback) { Apply(callback, Rect()); }
    void Apply(CellCallback<T> auto&& callback, const IntRect& region);

    /// As above, but the callback is given the pixel of `source` placed at `offset`, or `outside` beyond it.
    template <class T2>
    void Apply(CellCallback<T2> auto&& callback, const IntRect& region, const std::type_identity_t<T2>& outside,
               const Pixmap<T2>& source, Int2D offset);
    template <class T2>
    void Apply(CellCallback<T2> auto&& callback, const std::type_identity_t<T2>& outside, const Pixmap<T2>& source,
               Int2D offset) {
        Apply<T2>(callback, Rect(), outside, source, offset);
    }

    template <class T2>
    Pixmap<T2> Convert(std::invocable<const T&> auto&& converter) const;
    template <class T2>
    Pixmap<T2> Convert(CellCallback<T> auto&& callback) const {
        return Convert<T2>(callback, Rect(), T());
    }
    /// A map of the region's size, read from its `Min` on; the callback is given positions in the new map.
    template <class T2>
    Pixmap<T2> Convert(CellCallback<T> auto&& callback, const IntRect& region, const T& outside) const;

private:
    template <bool ByColumns>
    bool ScanUntil(auto&& callback, const IntRect& region, const T& outside, bool stopValue, Int2D* position,
                   T* value) const;
    /// The first row (column) of the region that holds a matching pixel, or -1.
    int FindY(auto&& predicate, const IntRect& region) const;
    int FindX(auto&& predicate, const IntRect& region) const;

    PixelArray<T> pixels;
    int width = 0;
    int height = 0;
};

template <>
Pixmap<Color32> Pixmap<Color32>::FromTexture(Texture& texture);
template <>
Pixmap<Color> Pixmap<Color>::FromTexture(Texture& texture);

}  // namespace Tavo::ToolKit

#include "imageprocessing/pixmap/pixmap.inl"
#include "imageprocessing/pixmap/pixmap_scans.inl"
