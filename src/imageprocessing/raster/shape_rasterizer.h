#pragma once

#include <cmath>
#include <concepts>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "foundation/geometry/int_rect.h"

namespace Tavo::ToolKit {

/// Reports how the pixels of a viewport lie to a shape, row by row, each sampled at its centre.
/// Signed distances are positive inside. A bound of a scan that is not a number leaves that side open.
class ShapeRasterizer {
public:
    /// How a point lies to the outline.
    struct Sample {
        float squaredDistance = 0;
        float windingNumber = 0;
    };

    virtual ~ShapeRasterizer() = default;

    /// The even-odd rule with `selfIntersect`, else the non-zero rule.
    static bool IsInside(float windingNumber, bool selfIntersect);

    const IntRect& Viewport() const { return viewport; }
    void SetViewport(const IntRect& value) { viewport = value; }
    /// The winding of the shape, 1 or -1; 0 before it is set.
    int Orientation() const { return orientation; }
    /// Shapes of the opposite orientation count as empty; 0 culls nothing.
    int Culling() const { return culling; }
    void SetCulling(int value) { culling = (value > 0) - (value < 0); }
    bool IsCulled() const { return orientation * culling < 0; }
    bool SelfIntersect() const { return selfIntersect; }
    void SetSelfIntersect(bool value) { selfIntersect = value; }

    virtual Sample Evaluate(Vector2 point) const = 0;
    virtual float GetSquaredDistance(Vector2 point) const;
    virtual float GetDistance(Vector2 point) const;
    virtual float GetWindingNumber(Vector2 point) const;
    virtual float GetSignedDistance(Vector2 point) const;
    virtual bool Contains(Vector2 point) const;

    /// Calls `callback(x, y, squaredDistance, windingNumber)` where the squared distance is within the bounds.
    void ScanSquared(std::invocable<int, int, float, float> auto&& callback, float min, float max) const {
        const Range range(min, max);
        if (IsCulled()) {
            if (range.max == Infinity) ScanCulled(callback);
            return;
        }
        ScanViewport([&](int x, int y, Vector2 center) {
            const Sample sample = Evaluate(center);
            if (range.Contains(sample.squaredDistance)) callback(x, y, sample.squaredDistance, sample.windingNumber);
        });
    }

    /// Calls `callback(x, y, signedDistance)` where the signed distance is within the bounds.
    void ScanSigned(std::invocable<int, int, float> auto&& callback, float min, float max) const {
        const Range range(min, max);
        if (IsCulled()) {
            if (range.min == -Infinity) ScanCulled(callback);
            return;
        }
        ScanViewport([&](int x, int y, Vector2 center) {
            if (const float distance = GetSignedDistance(center); range.Contains(distance)) callback(x, y, distance);
        });
    }

    /// Calls `callback(x, y)` for the pixels inside: all of them, or only those within a pixel of the outline.
    void ScanDiscrete(std::invocable<int, int> auto&& callback, bool filled) const {
        const auto reportInside = [&](int x, int y, float, float windingNumber) {
            if (IsInside(windingNumber, selfIntersect)) callback(x, y);
        };
        ScanSquared(reportInside, -Infinity, filled ? Infinity : 1);
    }

protected:
    void SetOrientation(int value) { orientation = value; }

    void ScanViewport(std::invocable<int, int, Vector2> auto&& visit) const {
        for (int y = viewport.Min.Y; y < viewport.Max.Y; ++y) {
            for (int x = viewport.Min.X; x < viewport.Max.X; ++x) visit(x, y, Vector2(x, y) + 0.5f);
        }
    }

    /// Reports every pixel as lying infinitely far outside.
    void ScanCulled(std::invocable<int, int, float, float> auto&& callback) const {
        ScanViewport([&](int x, int y, Vector2) { callback(x, y, Infinity, 0.0f); });
    }
    void ScanCulled(std::invocable<int, int, float> auto&& callback) const {
        ScanViewport([&](int x, int y, Vector2) { callback(x, y, -Infinity); });
    }

private:
    struct Range {
        Range(float min, float max) : min(std::isnan(min) ? -Infinity : min), max(std::isnan(max) ? Infinity : max) {}
        bool Contains(float value) const { return value >= min && value <= max; }

        float min;
        float max;
    };

    IntRect viewport;
    int orientation = 0;
    int culling = 0;
    bool selfIntersect = false;
};

}  // namespace Tavo::ToolKit
