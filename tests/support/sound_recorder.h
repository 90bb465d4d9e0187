#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace Tavo::Testing {

/// Keeps what the engine mixes while it lives.
class SoundRecorder : public Tracked {
public:
    SoundRecorder();

    /// Interleaved stereo at 48 kHz, since construction or `Clear`.
    std::span<const float> Samples() const { return samples; }
    /// The last sample of a channel (0 left, 1 right). For a SteadyClip this is how loud it is heard.
    float Level(int channel = 0) const;
    /// The largest magnitude among the samples.
    float Peak() const;
    void Clear() { samples.clear(); }

private:
    std::vector<float> samples;
};

/// A stereo clip whose samples all have one value.
Ref<AudioClip> SteadyClip(std::string name, float seconds, float level = 1);

}  // namespace Tavo::Testing
