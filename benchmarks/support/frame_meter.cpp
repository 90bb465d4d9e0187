/*
 * Splits the cost of a frame into our own processor time, the driver's, and the whole time until
 * the picture is complete, and turns many such costs into a benchmark's figures. MeasureFrame
 * resets the device's counts at its start, so they cover one frame, and measurements must not be
 * nested.
 */
#include "support/frame_meter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/render/gpu/device.h"

namespace Tavo::Testing {

namespace {

std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

FrameCost MeasureFrame(FunctionRef<void()> frame) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Gpu::Counts() = {};
    const Clock::time_point start = Clock::now();
    const std::chrono::nanoseconds startOnThread = ThreadTime();
    // The thread's time is read before Finish, so that waiting for the picture is not charged to
    // us. With 5 ms on the thread and 2 ms of them in the driver, our own share is 3 ms.
    frame();
    // Processor time, so that the time that the thread waits for a core on a busy machine does not count.
    const Seconds own = ThreadTime() - startOnThread - Gpu::Counts().driverThreadTime;
    Gpu::Finish();
    return {Seconds(Clock::now() - start).count(), own.count(), Seconds(Gpu::Counts().driverThreadTime).count(),
            Gpu::Counts().drawCalls};
}

// The share runs from 0 to 1, and the rank is rounded up: for four values and 0.5 it is ceil(1.5)
// = 2, the third smallest. The values are taken by copy because nth_element reorders them.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(values.size() - 1)));
    std::ranges::nth_element(values, values.begin() + rank);
    return values[rank];
}

void ReportOwnTime(benchmark::State& state, FunctionRef<FrameCost()> nextFrame) {
    std::vector<double> ownTimes;
    double drawCalls = 0, restSeconds = 0;
    for (auto _ : state) {
        const FrameCost cost = nextFrame();
        // Takes effect only in benchmarks registered with UseManualTime.
        state.SetIterationTime(cost.own);
        ownTimes.push_back(cost.own);
        drawCalls += cost.drawCalls;
        // Includes the driver's time and the wait for the picture.
        restSeconds += cost.whole - cost.own;
    }
    state.counters["median_ms"] = Percentile(ownTimes, 0.5) * 1000;
    state.counters["rest_ms"] = {restSeconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = {drawCalls, benchmark::Counter::kAvgIterations};
}

}  // namespace Tavo::Testing
