/*
 * Scales colour maps in two passes, first along the rows and then down the columns. For each
 * result row, `ResampledColors` asks `RowSums` for the source rows under the vertical kernel,
 * already filtered to the new width, and adds them up by weight before storing the pixels. The
 * kernels are views of the thread's tables, so no other kernel calculation may run on this thread
 * until the result is complete.
 */
#include "imageprocessing/filters/pixmap_resampling.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "imageprocessing/accumulation/color_lanes.h"

namespace Tavo::ToolKit::PixmapResampling {
namespace {

/// Source rows filtered horizontally. Neighbouring result rows share most of theirs, so the latest few are kept.
template <class T>
class RowSums {
public:
    RowSums(const Pixmap<T>& source, std::span<const KernelInfo> columns, std::span<const float> weights)
        : source(source),
          columns(columns),
          weights(weights),
          unpacked(source.Width()),
          sums(KeptRows * columns.size()) {
        // Zero would claim that row 0 is already filtered.
        rowInSlot.fill(-1);
    }

    // Filters row `y` unless its slot still holds it. Row 17 takes slot 1 from row 1, so the
    // pointer is good only until a row a multiple of 16 away is requested. Kernels that overlap by
    // more than 16 rows just cost repeated filtering.
    const ColorLanes* Of(int y) {
        const int slot = y % KeptRows;
        ColorLanes* row = sums.data() + slot * columns.size();
        if (rowInSlot[slot] != y) Filter(y, row);
        rowInSlot[slot] = y;
        return row;
    }

private:
    static constexpr int KeptRows = 16;

    void Filter(int y, ColorLanes* result) {
        // Unpacked once per row, as neighbouring kernels read the same pixels.
        std::ranges::transform(source.Row(y), unpacked.begin(), [](T pixel) { return Lanes::Of(pixel); });
        const ColorLanes* pixels = unpacked.data();
        for (const KernelInfo kernel : columns) {
            const float* weight = weights.data() + kernel.ki;
            ColorLanes sum{};
#pragma clang loop unroll(disable)
            for (int x = kernel.min; x <= kernel.max; ++x) sum += pixels[x] * *weight++;
            *result++ = sum;
        }
    }

    const Pixmap<T>& source;
    std::span<const KernelInfo> columns;
    std::span<const float> weights;
    std::vector<ColorLanes> unpacked;
    std::vector<ColorLanes> sums;
    std::array<int, KeptRows> rowInSlot{};
};

template <class T>
Pixmap<T> ResampledColors(const Pixmap<T>& pixmap, int newWidth, int newHeight, bool keepAspect) {
    // May shrink `newWidth` and `newHeight` to keep the aspect, so it has to come before
    // everything that uses them.
    if (pixmap.IsAspectSizeSame(newWidth, newHeight, keepAspect)) return pixmap.Copy();
    const auto kernels = MagicKernel::CalculateKernels(pixmap.Width(), pixmap.Height(), newWidth, newHeight);
    Pixmap<T> result(newWidth, newHeight);
    RowSums<T> rowSums(pixmap, kernels.infosX.first(newWidth), kernels.weightsX);
    std::vector<ColorLanes> totalRow(newWidth);
    ColorLanes* totals = totalRow.data();

    for (int y = 0; y < newHeight; ++y) {
        const KernelInfo kernel = kernels.infosY[y];
        std::ranges::fill(totalRow, ColorLanes{});
        for (int sourceY = kernel.min; sourceY <= kernel.max; ++sourceY) {
            const ColorLanes* sums = rowSums.Of(sourceY);
            // With `ki` 4 and `min` 0, source row 2 has weight 6.
            const float weight = kernels.weightsY[kernel.ki + sourceY - kernel.min];
            for (int x = 0; x < newWidth; ++x) totals[x] += sums[x] * weight;
        }
        T* row = result.Row(y).data();
        for (int x = 0; x < newWidth; ++x) Lanes::Store(totals[x], row[x]);
    }
    return result;
}

}  // namespace

Pixmap<Color32> Resampled(const Pixmap<Color32>& pixmap, int newWidth, int newHeight, bool keepAspect) {
    return ResampledColors(pixmap, newWidth, newHeight, keepAspect);
}

Pixmap<Color> Resampled(const Pixmap<Color>& pixmap, int newWidth, int newHeight, bool keepAspect) {
    return ResampledColors(pixmap, newWidth, newHeight, keepAspect);
}

}  // namespace Tavo::ToolKit::PixmapResampling
