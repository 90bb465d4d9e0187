/*
 * Collects every block of mixed samples that the audio output announces, and makes clips of one
 * constant level to play into it.
 */
#include "support/sound_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_device.h"
#include "engine/math/scalar.h"

namespace Tavo::Testing {

SoundRecorder::SoundRecorder() {
    AudioOutput::Mixed.Subscribe(
        this, [this](std::span<const float> mixed) { samples.insert(samples.end(), mixed.begin(), mixed.end()); });
}

float SoundRecorder::Level(int channel) const {
    // With 960 stereo values held, channel 0 is at index 958 and channel 1 at 959. With none, the
    // index wraps around and at() throws.
    return samples.at(samples.size() - SoundDevice::Channels + static_cast<std::size_t>(channel));
}

float SoundRecorder::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Ref<AudioClip> SteadyClip(std::string name, float seconds, float level) {
    // Half a second at 48 kHz is 24000 frames, and so 48000 values.
    const auto count = static_cast<std::size_t>(RoundToInt(seconds * SoundDevice::SampleRate));
    return AudioClip::FromSamples(std::move(name), std::vector(count * 2, level), 2, SoundDevice::SampleRate);
}

}  // namespace Tavo::Testing
