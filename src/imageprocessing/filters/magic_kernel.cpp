/*
 * Works out which source pixels feed each result pixel along an axis, and with what weights. The
 * two-axis `CalculateKernels` runs the one-axis one for columns and then for rows, on tables that
 * belong to the thread; that one derives the geometry and picks the upsampling or the
 * downsampling. Both append through a `KernelWriter`, so kernels lie in result order with their
 * weights back to back. The weights of a kernel add up to 1, apart from rounding.
 */
#include "imageprocessing/filters/magic_kernel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/math/scalar.h"

namespace Tavo::ToolKit::MagicKernel {
namespace {

/// The fixed-size tables of one axis.
struct AxisTables {
    std::vector<KernelInfo> infos = std::vector<KernelInfo>(KernelInfosMaxCount);
    std::vector<float> weights = std::vector<float>(KernelWeightsMaxCount);
};

/// Fills a pair of tables kernel after kernel.
class KernelWriter {
public:
    KernelWriter(std::span<KernelInfo> infos, std::span<float> weights) : infos(infos), weights(weights) {}

    /// Records the next kernel and answers the room for its weights.
    std::span<float> Append(int first, int last) {
        const auto taps = static_cast<std::size_t>(std::max(last - first + 1, 0));
        // `weightCount` never exceeds the table, so the subtraction cannot wrap. In a table of
        // 32768 weights a kernel with any tap starts at 32767 at the latest, which still fits the
        // 16 bits of `ki`.
        if (kernelCount >= infos.size() || taps > weights.size() - weightCount) {
            throw std::out_of_range("The pixel map is too large to resample");
        }
        infos[kernelCount++] = {static_cast<std::int16_t>(weightCount), static_cast<std::int16_t>(first), last};
        weightCount += taps;
        return weights.subspan(weightCount - taps, taps);
    }

private:
    std::span<KernelInfo> infos;
    std::span<float> weights;
    std::size_t kernelCount = 0;
    std::size_t weightCount = 0;
};

float HalfSquare(float x) { return x * (x * 0.5f); }

float Spline(float distance) { return distance <= 0.5f ? 0.75f - distance * distance : HalfSquare(distance - 1.5f); }

}  // namespace

Kernels CalculateKernels(int oldWidth, int oldHeight, int newWidth, int newHeight) {
    // Separate tables, because the result views both axes at once. Entries past the new length
    // keep what earlier calls left there.
    thread_local AxisTables columns;
    thread_local AxisTables rows;
    CalculateKernels(oldWidth, newWidth, columns.infos, columns.weights);
    CalculateKernels(oldHeight, newHeight, rows.infos, rows.weights);
    return {columns.infos, rows.infos, columns.weights, rows.weights};
}

void CalculateKernels(int oldLength, int newLength, std::span<KernelInfo> kernelInfos, std::span<float> kernelWeights) {
    const float scale = static_cast<float>(newLength) / static_cast<float>(oldLength);
    const float step = 1 / scale;
    // Lines up pixel centres rather than first pixels: from 4 to 2 pixels, `step` is 2 and `start`
    // 0.5, so the results are centred on 0.5 and 2.5.
    const float start = (step - 1) * 0.5f;
    // An unchanged length takes the downsampling, which still smooths it: 0.125, 0.75, 0.125 away
    // from the edges.
    const auto calculate = step < 1 ? CalculateUpsamplingKernels : CalculateDownsamplingKernels;
    calculate(oldLength, newLength, kernelInfos, kernelWeights, scale, step, start);
}

void CalculateUpsamplingKernels(int oldLength, int newLength, std::span<KernelInfo> kernelInfos,
                                std::span<float> kernelWeights, float /*scale*/, float step, float start) {
    KernelWriter writer(kernelInfos, kernelWeights);
    for (int i = 0; i < newLength; ++i) {
        const float center = static_cast<float>(i) * step + start;
        const int nearest = RoundToInt(center);
        const float offset = center - static_cast<float>(nearest);
        float taps[] = {HalfSquare(offset - 0.5f), 0.75f - offset * offset, HalfSquare(offset + 0.5f)};
        // From 2 to 4 pixels, result 0 is centred on -0.25: its taps 0.28125, 0.6875 and 0.03125
        // become 0.96875 and 0.03125.
        if (nearest - 1 < 0) taps[1] += taps[0];
        if (nearest + 1 >= oldLength) taps[1] += taps[2];

        const int first = std::max(nearest - 1, 0);
        const std::span<float> weights = writer.Append(first, std::min(nearest + 1, oldLength - 1));
        std::copy_n(taps + (first - nearest + 1), weights.size(), weights.begin());
    }
}

void CalculateDownsamplingKernels(int oldLength, int newLength, std::span<KernelInfo> kernelInfos,
                                  std::span<float> kernelWeights, float scale, float step, float start) {
    KernelWriter writer(kernelInfos, kernelWeights);
    for (int i = 0; i < newLength; ++i) {
        const float center = static_cast<float>(i) * step + start;
        const float reach = 1.5f * step;
        const int first = std::max(CeilToInt(center - reach), 0);
        const int last = FloorToInt(std::min<double>(center + reach, oldLength - 1));
        const std::span<float> weights = writer.Append(first, last);

        float sum = 0;
        for (int tap = first; float& weight : weights) {
            // `Spline` rises again beyond a distance of 1.5, so it relies on `first` and `last` to
            // leave such taps out.
            weight = Spline(std::abs((static_cast<float>(tap++) - center) * scale));
            sum += weight;
        }
        const float normaliser = 1 / sum;
        for (float& weight : weights) weight *= normaliser;
    }
}

}  // namespace Tavo::ToolKit::MagicKernel
