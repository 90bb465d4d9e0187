#pragma once

namespace Tavo::ToolKit {

/// A linear fade of a volume over game time.
struct FadeInfo {
    /// Replaces the running fade. A negative duration only cancels it; a negative end means silence, then destruction.
    void Initialize(float volumeStart, float volumeEnd, float duration);
    /// Writes the volume of this moment, and answers false when the owner is to be destroyed. A fade of no length ends
    /// without touching the volume.
    bool Update(float& volume);

    bool Active = false;
    bool SelfDestruct = false;
    float TimeStart = 0;
    float Duration = 0;
    float VolumeStart = 0;
    float VolumeEnd = 0;
};

}  // namespace Tavo::ToolKit
