#pragma once

#include <cstdint>
#include <span>

namespace Tavo::ToolKit {

/// The taps of one result pixel on one axis: source indices `min` to `max` inclusive, weighted from `weights[ki]` on.
struct KernelInfo {
    std::int16_t ki = 0;
    std::int16_t min = 0;
    std::int32_t max = -1;

    friend bool operator==(const KernelInfo&, const KernelInfo&) = default;
};

/// Weights of the quadratic B-spline for scaling one axis. Tables that are too short are a `std::out_of_range`.
namespace MagicKernel {

inline constexpr int KernelInfosMaxCount = 8192;
inline constexpr int KernelWeightsMaxCount = 32768;

/// Views of the calling thread's own tables, valid until its next calculation.
struct Kernels {
    std::span<const KernelInfo> infosX;
    std::span<const KernelInfo> infosY;
    std::span<const float> weightsX;
    std::span<const float> weightsY;
};

Kernels CalculateKernels(int oldWidth, int oldHeight, int newWidth, int newHeight);
void CalculateKernels(int oldLength, int newLength, std::span<KernelInfo> kernelInfos, std::span<float> kernelWeights);

/// Three taps; a tap beyond an edge is folded onto the edge pixel.
void CalculateUpsamplingKernels(int oldLength, int newLength, std::span<KernelInfo> kernelInfos,
                                std::span<float> kernelWeights, float scale, float step, float start);
/// The spline stretched by `step`; taps beyond an edge are dropped and the rest renormalised.
void CalculateDownsamplingKernels(int oldLength, int newLength, std::span<KernelInfo> kernelInfos,
                                  std::span<float> kernelWeights, float scale, float step, float start);

}  // namespace MagicKernel
}  // namespace Tavo::ToolKit
