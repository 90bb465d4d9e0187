#pragma once

#include "engine/core/ref.h"

namespace Tavo {
class AudioClip;
}

namespace Tavo::ToolKit {

class Sound;

/// How the sound of painting follows the speed of the stroke.
struct PaintSoundSettings {
    /// The share of the volume that is left after a frame.
    float decay = 0.5f;
    /// The weight of the last frame's speed against this frame's.
    float tau = 0.25f;
    /// Volume for each pixel of stroke in a frame.
    float scale = 1;
};

/// A looping sound that swells with the stroke and fades when it rests.
class SoundState {
public:
    /// To be called every frame; the fastest of several calls counts.
    void Update(const Ref<AudioClip>& clip, float speed, const PaintSoundSettings& settings);
    void Stop();

private:
    Ref<Sound> sound;
    int frame = 0;
    float maxSpeed = 0;
    float oldSpeed = 0;
    float averageSpeed = 0;
};

}  // namespace Tavo::ToolKit
