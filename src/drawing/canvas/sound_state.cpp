/*
 * Turns stroke speeds into the volume of one looping sound. The first call in a frame lets the
 * volume decay and starts a new maximum; further calls in that frame can only raise it.
 */
#include "drawing/canvas/sound_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "interaction/audio/audio.h"

namespace Tavo::ToolKit {

void SoundState::Update(const Ref<AudioClip>& clip, float speed, const PaintSoundSettings& settings) {
    if (!clip) return;
    if (!IsLive(sound)) sound = Audio::FindSound(clip);
    if (!IsLive(sound)) sound = Audio::PlaySound(clip, /*volume=*/0, /*speed=*/1, /*speedIsTime=*/false, /*loop=*/true);
    if (!sound) return;

    float volume = sound->Volume();
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) {
        volume *= settings.decay;
        oldSpeed = std::min(averageSpeed, maxSpeed);
        maxSpeed = 0;
    }
    maxSpeed = std::max(maxSpeed, speed);
    // With tau 0.25, an old speed of 8 and a maximum of 3 give (3 + 2) / 1.25 = 4.
    averageSpeed = (maxSpeed + oldSpeed * settings.tau) / (settings.tau + 1);
    sound->SetVolume(Clamp01(std::max(volume, averageSpeed * settings.scale)));
}

void SoundState::Stop() {
    if (IsLive(sound)) sound->Destroy(0);
    *this = {};
}

}  // namespace Tavo::ToolKit
