#pragma once

#include "engine/math/color.h"
#include "imageprocessing/accumulation/accumulator.h"
#include "imageprocessing/filters/magic_kernel.h"
#include "imageprocessing/pixmap/pixmap.h"

/// Smooth scaling with the magic kernel, on any thread. `Resampled` always answers a map with pixels of its own.
/// Sizes beyond the kernel's tables are a `std::out_of_range`; `keepAspect` is that of `Pixmap::IsAspectSizeSame`.
namespace Tavo::ToolKit::PixmapResampling {

template <class T>
Pixmap<T> Resampled(const Pixmap<T>& pixmap, AccumulatorOf<T> auto accumulator, int newWidth, int newHeight,
                    bool keepAspect) {
    if (pixmap.IsAspectSizeSame(newWidth, newHeight, keepAspect)) return pixmap.Copy();
    const auto kernels = MagicKernel::CalculateKernels(pixmap.Width(), pixmap.Height(), newWidth, newHeight);
    Pixmap<T> result(newWidth, newHeight);
    T* target = result.Span().data();
    for (const KernelInfo& rows : kernels.infosY.first(newHeight)) {
        for (const KernelInfo& columns : kernels.infosX.first(newWidth)) {
            accumulator.Reset();
            for (int y = rows.min; y <= rows.max; ++y) {
                const T* source = pixmap.Pixels().data() + pixmap.ToIndex(0, y);
                const float rowWeight = kernels.weightsY[rows.ki + y - rows.min];
                const float* weight = kernels.weightsX.data() + columns.ki;
                for (int x = columns.min; x <= columns.max; ++x) accumulator.Add(source[x], rowWeight * *weight++);
            }
            accumulator.SetTo(*target++, 1);
        }
    }
    return result;
}

template <class T>
Pixmap<T> Resampled(const Pixmap<T>& pixmap, int newWidth, int newHeight, bool keepAspect) {
    return Resampled(pixmap, Accumulator<T>(), newWidth, newHeight, keepAspect);
}

/// Truncates each channel, so a uniform colour may come out one level lower.
Pixmap<Color32> Resampled(const Pixmap<Color32>& pixmap, int newWidth, int newHeight, bool keepAspect);
Pixmap<Color> Resampled(const Pixmap<Color>& pixmap, int newWidth, int newHeight, bool keepAspect);

template <class T>
void Resample(Pixmap<T>& pixmap, const AccumulatorOf<T> auto& accumulator, int newWidth, int newHeight,
              bool keepAspect) {
    if (pixmap.IsAspectSizeSame(newWidth, newHeight, keepAspect)) return;
    pixmap = Resampled(pixmap, accumulator, newWidth, newHeight, false);
}

template <class T>
void Resample(Pixmap<T>& pixmap, int newWidth, int newHeight, bool keepAspect) {
    if (pixmap.IsAspectSizeSame(newWidth, newHeight, keepAspect)) return;
    pixmap = Resampled(pixmap, newWidth, newHeight, false);
}

}  // namespace Tavo::ToolKit::PixmapResampling
