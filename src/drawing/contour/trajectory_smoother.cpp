/*
 * Smooths pointer samples and reports the pixels along the resulting curve. Each sample shifts a
 * window of four points, and the spline is then walked between the middle two. The first sample of
 * a stroke fills the whole window, and EndStroke makes the next one start afresh.
 */
#include "drawing/contour/trajectory_smoother.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavo::ToolKit {
namespace {

/// 1 for a short move, falling towards 0 for long ones.
float Shortness(float distance, const StrokeSmoothing& smoothing) {
    // With a distNoTau of 3 and a power of 1, a move of 12 gives an excess of 4 and a result of
    // 0.25.
    const float excess = distance > smoothing.distNoTau ? distance / smoothing.distNoTau : 1;
    return std::pow(1 / excess, smoothing.tauPow);
}

Vector2 PulledBack(Vector2 sample, Vector2 previous, const StrokeSmoothing& smoothing) {
    // With tau at 1 and a shortness of 0.25, the sample is pulled 0.375 of the way back. A tau of
    // 0 leaves it alone.
    const float pull = (1 - Shortness(Distance(sample, previous), smoothing)) * smoothing.tau / (smoothing.tau + 1);
    return sample * (1 - pull) + previous * pull;
}

}  // namespace

void TrajectorySmoother::NewPoint(Vector2 sample, const StrokeSmoothing& smoothing, PointCallback callback) {
    if (!std::exchange(inStroke, true)) {
        points.fill(sample);
        last = Int2D::Round(sample);
        return callback(last, true);
    }

    // The pull is towards the last smoothed point, not the last raw sample.
    const Vector2 newest = smoothing.ignoreTau ? sample : PulledBack(sample, points[3], smoothing);
    points = {points[1], points[2], points[3], newest};
    spline.SplineType = smoothing.ignoreTau ? SplineType::Linear : SplineType::Hermite;
    spline.SetTension(smoothing.ignoreTau ? 1 : Shortness(Distance(points[2], points[1]), smoothing));
    WalkMiddleSegment(callback);
}

void TrajectorySmoother::WalkMiddleSegment(PointCallback callback) {
    const auto [p0, p1, p2, p3] = points;
    // The curve is no longer than the polygon of its tangents; two steps a pixel of that leave no gaps.
    const float polygon = Distance(p1, p0) + Distance(p2, p3) + Distance(2.0f * p2 - p3, 2.0f * p1 - p0);
    // Four equal points give no steps, so nothing is reported or divided by zero.
    const int steps = CeilToInt(2 * polygon);
    // Starts at 1, because step 0 is the end of the segment walked before.
    for (int i = 1; i <= steps; ++i) {
        const Vector4 weights = spline[static_cast<float>(i) / static_cast<float>(steps)];
        const Int2D point = Int2D::Round(weights.x * p0 + weights.y * p1 + weights.z * p2 + weights.w * p3);
        if (std::exchange(last, point) != point) callback(point, false);
    }
}

}  // namespace Tavo::ToolKit
