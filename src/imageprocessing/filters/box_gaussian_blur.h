#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "imageprocessing/accumulation/accumulator.h"
#include "imageprocessing/pixmap/pixel_array.h"

/// Approximates a Gaussian by repeated moving averages, whose cost does not depend on their width.
namespace Tavo::ToolKit::BoxGaussianBlur {

/// The two odd box widths whose passes add up to a Gaussian; the first `m` passes use the lower one.
struct BoxSizes {
    int wl = 1;
    int wu = 3;
    int m = 0;

    int HalfWidth(int pass) const { return ((pass < m ? wl : wu) - 1) / 2; }
};

BoxSizes CalculateSizes(float sigma, int passes);

/// Box-filters several parallel lines in step, one accumulator for each. A line has `length` pixels `along` apart, and
/// the lines start `across` apart. Beyond its ends a line repeats its first and last pixel.
template <class T, AccumulatorOf<T> A>
void FilterLines(const T* source, T* target, int length, std::ptrdiff_t along, std::ptrdiff_t across, int r,
                 std::span<A> sums) {
    const std::ptrdiff_t lines = std::ssize(sums);
    const auto at = [&](int position) { return source + std::clamp(position, 0, length - 1) * along; };
    const auto add = [&](const T* pixels, int times) {
        for (std::ptrdiff_t i = 0; i < lines; ++i) sums[i].Add(pixels[i * across], static_cast<float>(times));
    };

    for (std::ptrdiff_t i = 0; i < lines; ++i) sums[i].Set(source[i * across], static_cast<float>(r + 1));
    for (int position = 0; position < std::min(r, length); ++position) add(at(position), 1);
    if (r > length) add(at(length - 1), r - length);

    const float weight = 1.0f / static_cast<float>(2 * r + 1);
    for (int position = 0; position < length; ++position) {
        const T* entering = at(position + r);
        const T* leaving = at(position - r - 1);
        T* result = target + position * along;
        for (std::ptrdiff_t i = 0; i < lines; ++i) {
            A sum = sums[i];
            sum.Add(entering[i * across], 1);
            sum.Add(leaving[i * across], -1);
            sum.SetTo(result[i * across], weight);
            sums[i] = sum;
        }
    }
}

template <class T, AccumulatorOf<T> A>
void ProcessX(const T* source, T* target, int w, int h, int r, const A& accumulator) {
    // Each running sum waits for its own last addition, so a few rows at a time keep the processor busy.
    constexpr int RowsAtOnce = 4;
    std::vector<A> sums(RowsAtOnce, accumulator);
    for (int y = 0; y < h; y += RowsAtOnce) {
        FilterLines(source + y * w, target + y * w, w, 1, w, r, std::span(sums).first(std::min(RowsAtOnce, h - y)));
    }
}

template <class T, AccumulatorOf<T> A>
void ProcessY(const T* source, T* target, int w, int h, int r, const A& accumulator) {
    // All columns at once, so that memory is walked row by row.
    std::vector<A> sums(w, accumulator);
    FilterLines(source, target, h, w, 1, r, std::span(sums));
}

/// Answers the array that holds the result: `target` after an odd number of passes, else `source`.
template <class T, AccumulatorOf<T> A>
PixelArray<T> Process(const A& accumulator, PixelArray<T> source, PixelArray<T> target, int width, int height,
                      float radiusX, float radiusY, int passes) {
    if (passes < 1 || width < 1 || height < 1) return source;
    const BoxSizes boxesX = CalculateSizes(radiusX, passes);
    const BoxSizes boxesY = CalculateSizes(radiusY, passes);
    for (int pass = 0; pass < passes; ++pass) {
        std::copy_n(source.data(), width * height, target.data());
        ProcessX(target.data(), source.data(), width, height, boxesX.HalfWidth(pass), accumulator);
        ProcessY(source.data(), target.data(), width, height, boxesY.HalfWidth(pass), accumulator);
        std::swap(source, target);
    }
    return source;
}

}  // namespace Tavo::ToolKit::BoxGaussianBlur
