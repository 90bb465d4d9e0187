/*
 * Derives the volume from the game time since the fade began, so the result does not depend on how
 * often it is updated.
 */
#include "interaction/audio/fade_info.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/scalar.h"

namespace Tavo::ToolKit {

// `SelfDestruct` needs the raw end value, because clamping turns -1 into 0.
void FadeInfo::Initialize(float volumeStart, float volumeEnd, float duration) {
    *this = {.Active = duration >= 0,
             .SelfDestruct = volumeEnd < 0,
             .TimeStart = Time::Now(),
             .Duration = std::abs(duration),
             .VolumeStart = Clamp01(volumeStart),
             .VolumeEnd = Clamp01(volumeEnd)};
}

bool FadeInfo::Update(float& volume) {
    if (!Active) return true;
    if (Duration > SmallestFloat) {
        const float progress = (Time::Now() - TimeStart) / Duration;
        // Fading from 1 to 0 over 2 s, 0.5 s in gives a progress of 0.25 and a volume of 0.75.
        volume = Lerp(VolumeStart, VolumeEnd, progress);
        if (progress < 1) return true;
    }
    Active = false;
    return !SelfDestruct;
}

}  // namespace Tavo::ToolKit
