#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/function_ref.h"

namespace Tavo::Testing {

/// What one frame cost, in seconds.
struct FrameCost {
    /// From its start until the picture was complete, on the wall clock.
    double whole = 0;
    /// The processor time of the frame's thread outside the driver's drawing.
    double own = 0;
    /// The processor time of the frame's thread inside the driver's drawing, where the driver may compile shaders.
    double driver = 0;
    int drawCalls = 0;
};

/// Runs a frame, and waits for its picture.
FrameCost MeasureFrame(FunctionRef<void()> frame);

/// The value that so large a share of the values does not exceed; 0 when there are none.
double Percentile(std::vector<double> values, double share);

/// The loop of a benchmark with manual time, one frame an iteration. The time reported is our own; the counters are
/// `median_ms` of the same, `rest_ms` (the rest of the whole frame) and `draw_calls`.
void ReportOwnTime(benchmark::State& state, FunctionRef<FrameCost()> nextFrame);

}  // namespace Tavo::Testing
