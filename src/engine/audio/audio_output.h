#pragma once

#include <span>

#include "engine/core/event.h"

namespace Tavo {

/// The host's side of sound. The device itself is opened only when the first sound plays.
class AudioOutput {
public:
    /// Without `useSoundCard`, or where there is none, sound is mixed by `Step` and heard only by `Mixed`.
    explicit AudioOutput(bool useSoundCard);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Ends a frame that took so many real seconds.
    void Step(double seconds);

    /// Each step's interleaved stereo samples at `SoundDevice::SampleRate`, when no sound card takes them.
    static inline Event<std::span<const float>> Mixed;
};

}  // namespace Tavo
