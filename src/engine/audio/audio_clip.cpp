/*
 * Wraps a shared waveform as an asset. Both factories build the waveform, from a sound file or
 * from samples, and the clip passes every question about its format on to it.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

#include "engine/audio/waveform.h"

namespace Tavo {

Ref<AudioClip> AudioClip::FromFile(Bytes file) { return New<AudioClip>(std::make_shared<Waveform>(std::move(file))); }

Ref<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int channels, int sampleRate) {
    auto clip = New<AudioClip>(std::make_shared<Waveform>(samples, channels, sampleRate));
    clip->SetName(std::move(name));
    return clip;
}

AudioClip::AudioClip(std::shared_ptr<Waveform> waveform) : waveform(std::move(waveform)) {}

// Divided as doubles, because a float counts samples exactly only up to 16,777,216, about 380
// seconds at 44,100 a second.
float AudioClip::Length() const { return static_cast<float>(static_cast<double>(SampleCount()) / SampleRate()); }
int AudioClip::SampleCount() const { return waveform->SampleCount(); }
int AudioClip::SampleRate() const { return waveform->SampleRate(); }
int AudioClip::Channels() const { return waveform->Channels(); }

}  // namespace Tavo
