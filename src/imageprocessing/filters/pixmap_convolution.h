#pragma once

#include "engine/math/vector.h"
#include "imageprocessing/accumulation/accumulator.h"
#include "imageprocessing/filters/box_gaussian_blur.h"
#include "imageprocessing/pixmap/pixmap.h"

/// Gaussian blur of any pixel map. The radius is the standard deviation in pixels.
namespace Tavo::ToolKit::PixmapConvolution {

/// After an odd number of passes the map has a new array, and whoever shares the old one sees an intermediate state.
template <class T>
void Blur(Pixmap<T>& pixmap, const AccumulatorOf<T> auto& accumulator, Vector2 radius, int passes) {
    const PixelArray<T> spare(pixmap.Count());
    const Int2D size = pixmap.Size();
    pixmap.Initialize(
        BoxGaussianBlur::Process(accumulator, pixmap.Pixels(), spare, size.X, size.Y, radius.x, radius.y, passes),
        size);
}

template <class T>
void Blur(Pixmap<T>& pixmap, const AccumulatorOf<T> auto& accumulator, float radius, int passes) {
    Blur(pixmap, accumulator, Vector2(radius), passes);
}

template <class T>
Pixmap<T> Blurred(const Pixmap<T>& pixmap, const AccumulatorOf<T> auto& accumulator, Vector2 radius, int passes) {
    Pixmap<T> result = pixmap.Copy();
    Blur(result, accumulator, radius, passes);
    return result;
}

template <class T>
Pixmap<T> Blurred(const Pixmap<T>& pixmap, const AccumulatorOf<T> auto& accumulator, float radius, int passes) {
    return Blurred(pixmap, accumulator, Vector2(radius), passes);
}

}  // namespace Tavo::ToolKit::PixmapConvolution
