/*
 * Measures on an enlarged working grid: one squared transform leads to the shape and one out of
 * it, and their roots are joined into a signed field that is then resampled to the output size.
 */
#include "imageprocessing/distance/pixmap_distance_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "imageprocessing/filters/pixmap_resampling.h"

namespace Tavo::ToolKit::PixmapDistanceFields {

int FarSquaredDistance(Int2D size) {
    // The square of twice the diagonal, computed in double because it can exceed an int: a 100 by
    // 100 map gives 80000.
    const double far = 4 * (static_cast<double>(size.X) * size.X + static_cast<double>(size.Y) * size.Y);
    return ToInt(std::min<double>(far, std::numeric_limits<int>::max()));
}

Pixmap<float> SignedDistanceFieldOfMask(Pixmap<int> mask, float scale, float quality) {
    const Int2D inputSize = mask.Size();
    const Int2D outputSize = Int2D::Round(Vector2(inputSize) * scale);
    const Int2D workingSize = Int2D::Max(Int2D::Round(Vector2(outputSize) * quality), inputSize);
    PixmapResampling::Resample(mask, workingSize.X, workingSize.Y, false);

    const Pixmap<int> toInside = DistanceField(mask, [](int value) { return value >= 0 ? 0 : -1; });
    const Pixmap<int> toOutside = DistanceField(mask, [](int value) { return value < 0 ? 0 : -1; });

    const Vector2 cell = Vector2(inputSize) / Vector2(workingSize);
    // Input pixels per working cell, averaged over both axes: 64 pixels on 128 cells give 0.5.
    const float unit = (cell.x + cell.y) * 0.5f;
    Pixmap<float> field(workingSize);
    std::ranges::transform(toInside.Span(), toOutside.Span(), field.Span().begin(), [unit](int inward, int outward) {
        // Taking off one puts zero on the outermost inside cells. With an outward value of 9 the
        // depth is 2, so the field holds -2 units; outside, the maximum keeps the depth at 0.
        const float depth = std::max(std::sqrt(static_cast<float>(outward)) - 1, 0.0f);
        return unit * (std::sqrt(static_cast<float>(inward)) - depth);
    });
    PixmapResampling::Resample(field, outputSize.X, outputSize.Y, false);
    return field;
}

}  // namespace Tavo::ToolKit::PixmapDistanceFields
