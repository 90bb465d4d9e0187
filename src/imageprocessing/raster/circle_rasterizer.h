#pragma once

#include <cmath>
#include <concepts>
#include <vector>

#include "imageprocessing/raster/shape_rasterizer.h"

namespace Tavo::ToolKit {

/// A disc; a negative radius gives it the opposite orientation.
class CircleRasterizer final : public ShapeRasterizer {
public:
    void Set(Vector2 newCenter, float newRadius);
    Vector2 Center() const { return center; }
    float Radius() const { return radius; }

    Sample Evaluate(Vector2 point) const override;
    float GetDistance(Vector2 point) const override;
    float GetWindingNumber(Vector2 point) const override;
    float GetSignedDistance(Vector2 point) const override;
    bool Contains(Vector2 point) const override;

    /// Calls `callback(x, y, coverage)` for every pixel of the disc's box. The coverage falls from 1 to 0 across a band
    /// `feather` wide. Unlike the other scans, this one samples at whole coordinates.
    void ScanAntialiased(std::invocable<int, int, float> auto&& callback, float feather) const {
        if (IsCulled()) return;
        feather = Clamp(feather, 0, 2 * absRadius);
        const float outer = absRadius + feather / 2;
        const float inner = absRadius - feather / 2;
        const IntRect box = VisibleBox(outer);
        const std::vector<float> squaredOffsets = SquaredColumnOffsets(box);

        for (int y = box.Min.Y; y < box.Max.Y; ++y) {
            const float dy = static_cast<float>(y) - center.y;
            for (int x = box.Min.X; x < box.Max.X; ++x) {
                const float squared = dy * dy + squaredOffsets[x - box.Min.X];
                if (squared < inner * inner) {
                    callback(x, y, 1.0f);
                } else if (squared >= outer * outer) {
                    callback(x, y, 0.0f);
                } else {
                    callback(x, y, (absRadius - std::sqrt(squared)) / feather + 0.5f);
                }
            }
        }
    }

private:
    /// The pixels of the viewport within `reach` of the centre on both axes.
    IntRect VisibleBox(float reach) const;
    std::vector<float> SquaredColumnOffsets(const IntRect& box) const;

    Vector2 center{0};
    float radius = 0;
    float absRadius = 0;
    float squaredRadius = 0;
};

}  // namespace Tavo::ToolKit
