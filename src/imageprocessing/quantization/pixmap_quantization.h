#pragma once

#include <concepts>

#include "engine/math/color.h"
#include "engine/render/formats.h"
#include "imageprocessing/accumulation/accumulator.h"
#include "imageprocessing/pixmap/pixmap.h"
#include "imageprocessing/quantization/floyd_steinberg_dithering.h"

/// Reduces a map's colours in place, with dithering.
namespace Tavo::ToolKit::PixmapQuantization {

template <class T>
void DitherFloydSteinberg(Pixmap<T>& pixmap, const AccumulatorOf<T> auto& accumulator,
                          std::invocable<const T&> auto&& converter) {
    FloydSteinbergDithering::Process(pixmap, accumulator, converter);
}

template <class T>
void DitherFloydSteinberg(Pixmap<T>& pixmap, std::invocable<const T&> auto&& converter) {
    FloydSteinbergDithering::Process(pixmap, Accumulator<T>(), converter);
}

/// To the levels of RGBA4444, ARGB4444 or RGB565; any other format leaves the map as it is.
void DitherFloydSteinberg(Pixmap<Color32>& pixmap, TextureFormat format);
void DitherFloydSteinberg(Pixmap<Color>& pixmap, TextureFormat format);

}  // namespace Tavo::ToolKit::PixmapQuantization
