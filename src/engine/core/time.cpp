/*
 * Holds the clocks in one `state` and moves them on frame by frame. `BeginFrame` comes first and
 * advances real and scaled time; `NextFixedStep` is then called until it answers false, letting
 * fixed time catch up while `Delta` gives the fixed length.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_log.h"
#include "engine/core/smoothed_time.h"

namespace Tavo::Time {
namespace {

constexpr float MaxScale = 100;
constexpr float MinFixedDelta = 0.001f;
/// The share of the newest frame in the smoothed frame time.
constexpr float SmoothingWeight = 0.2f;

struct FrameClock {
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothedDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    int frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
} state;

}  // namespace

float Delta() { return state.inFixedStep ? state.fixedDelta : state.delta; }
float UnscaledDelta() { return state.unscaledDelta; }
float SmoothedDelta() { return state.smoothedDelta * state.scale; }
float Now() { return static_cast<float>(state.now); }
double PreciseNow() { return state.now; }
float RealNow() { return static_cast<float>(state.realNow); }
double PreciseRealNow() { return state.realNow; }
int FrameCount() { return state.frameCount; }
float Scale() { return state.scale; }

void SetScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) {
        state.scale = std::min(scale, MaxScale);
    } else {
        EngineLog::Warning("The time scale must be a number of 0 or more");
    }
}

float FixedDelta() { return state.fixedDelta; }
// Written so that NaN, too, ends up as the minimum.
void SetFixedDelta(float seconds) { state.fixedDelta = seconds > MinFixedDelta ? seconds : MinFixedDelta; }

int TargetFrameRate() { return state.targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = framesPerSecond; }

void BeginFrame(double realSeconds) {
    ++state.frameCount;
    state.realNow += realSeconds;
    // The cap holds for the deltas and for scaled time; real time above takes the frame whole.
    state.unscaledDelta = std::min(static_cast<float>(realSeconds), MaxDelta);
    // The first frame counts fully; later, an average of 0.016 followed by a frame of 0.026 gives
    // 0.018.
    state.smoothedDelta += (state.unscaledDelta - state.smoothedDelta) * (state.frameCount == 1 ? 1 : SmoothingWeight);
    state.delta = state.unscaledDelta * state.scale;
    state.now += state.delta;
}

bool NextFixedStep() {
    // With a step of 0.02 and 0.05 to catch up, two steps run and 0.01 stays for later frames.
    state.inFixedStep = state.fixedNow + state.fixedDelta <= state.now;
    if (state.inFixedStep) state.fixedNow += state.fixedDelta;
    return state.inFixedStep;
}

void Reset() { state = {}; }

}  // namespace Tavo::Time
