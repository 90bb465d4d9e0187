#pragma once

#include <concepts>

#include "imageprocessing/accumulation/accumulator.h"
#include "imageprocessing/pixmap/pixmap.h"

/// Spreads the rounding error of each pixel onto the neighbours still to come, so that areas keep their average tone.
namespace Tavo::ToolKit::FloydSteinbergDithering {

inline constexpr float WeightRight = 7.0f / 16;
inline constexpr float WeightDownLeft = 3.0f / 16;
inline constexpr float WeightDown = 5.0f / 16;
inline constexpr float WeightDownRight = 1.0f / 16;

/// `converter` answers the quantised value of a pixel. Shares of the error that fall off the map are dropped.
template <class T>
void Process(Pixmap<T>& pixmap, AccumulatorOf<T> auto error, std::invocable<const T&> auto&& converter) {
    const int width = pixmap.Width();
    T* pixel = pixmap.Pixels().data();
    for (int y = 0; y < pixmap.Height(); ++y) {
        const bool hasNextRow = y < pixmap.Height() - 1;
        for (int x = 0; x < width; ++x, ++pixel) {
            error.Set(*pixel, 1);
            *pixel = converter(*pixel);
            error.Add(*pixel, -1);

            if (x < width - 1) error.AddTo(pixel[1], WeightRight);
            if (!hasNextRow) continue;
            if (x > 0) error.AddTo(pixel[width - 1], WeightDownLeft);
            error.AddTo(pixel[width], WeightDown);
            if (x < width - 1) error.AddTo(pixel[width + 1], WeightDownRight);
        }
    }
}

}  // namespace Tavo::ToolKit::FloydSteinbergDithering
