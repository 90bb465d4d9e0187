#pragma once

#include <array>

#include "engine/core/function_ref.h"
#include "foundation/geometry/int2d.h"
#include "foundation/math/spline.h"

namespace Tavo::ToolKit {

/// How much a stroke is smoothed.
struct StrokeSmoothing {
    /// The time constant, in frames.
    float tau = 0;
    /// Moves of up to this many canvas pixels are taken as they are.
    float distNoTau = 3;
    float tauPow = 1;
    /// Joins the samples by straight lines instead.
    bool ignoreTau = false;
};

/// Turns pointer samples into a curve, and walks it pixel by pixel. The curve ends one sample behind the pointer.
class TrajectorySmoother {
public:
    using PointCallback = FunctionRef<void(Int2D point, bool first)>;

    void NewPoint(Vector2 sample, const StrokeSmoothing& smoothing, PointCallback callback);
    bool InStroke() const { return inStroke; }
    void EndStroke() { inStroke = false; }

private:
    void WalkMiddleSegment(PointCallback callback);

    /// Oldest first.
    std::array<Vector2, 4> points{};
    SplineInterpolator spline{SplineType::Hermite};
    Int2D last;
    bool inStroke = false;
};

}  // namespace Tavo::ToolKit
