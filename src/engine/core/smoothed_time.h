#pragma once

namespace Tavo::Time {

/// `Delta` averaged over the last few frames, for motion that must not jerk when one frame is late.
float SmoothedDelta();

}  // namespace Tavo::Time
