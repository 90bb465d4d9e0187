/*
 * Picks two neighbouring odd box widths, and how many passes take the narrower, so that the
 * variances of all passes add up to about sigma squared.
 */
#include "imageprocessing/filters/box_gaussian_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/scalar.h"

namespace Tavo::ToolKit::BoxGaussianBlur {

BoxSizes CalculateSizes(float sigma, int passes) {
    constexpr float WidestBox = 32767;
    const auto n = static_cast<float>(passes);
    const float variance = 12 * sigma * sigma;
    const float ideal = std::sqrt(variance / n + 1);
    const int box = std::max(FloorToInt(std::min(ideal, WidestBox)), 1);

    const int wl = box % 2 == 0 ? box - 1 : box;
    const auto lower = static_cast<float>(wl);
    const auto squares = static_cast<float>(std::int64_t{passes} * wl * wl);
    // Sigma 2 in 4 passes gives wl 3 and (48 - 36 - 48 - 12) / -16 = 3, hence widths 3, 3, 3, 5.
    return {wl, wl + 2, RoundToInt((variance - squares - 4 * n * lower - 3 * n) / (-4 - 4 * lower))};
}

}  // namespace Tavo::ToolKit::BoxGaussianBlur
