#pragma once

/// The frame clock. Times are in seconds, and stand still during a frame unless said otherwise.
namespace Tavo::Time {

/// No frame counts as longer than this, so that a stall does not become one huge step.
constexpr float MaxDelta = 0.1f;

/// Scaled time since the last frame; the step's length inside a fixed step.
float Delta();
float UnscaledDelta();
/// Scaled time since the start.
float Now();
double PreciseNow();
/// Real time since the start, stalls included.
float RealNow();
double PreciseRealNow();

/// 0 during start-up, 1 in the first frame.
int FrameCount();

float Scale();
/// Takes effect with the next frame. A negative or non-finite scale is refused with a warning.
void SetScale(float scale);

/// The length of a fixed step: 0.02 unless set, and never below a millisecond.
float FixedDelta();
void SetFixedDelta(float seconds);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the host.

void BeginFrame(double realSeconds);
/// Enters the next fixed step that is due in this frame, or leaves the last one and answers false.
bool NextFixedStep();
void Reset();

}  // namespace Tavo::Time
