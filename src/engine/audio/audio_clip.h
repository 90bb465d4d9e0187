#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"
#include "engine/core/ref.h"

namespace Tavo {

class Waveform;

/// A recorded sound. Loading waits only for its header; the samples are decoded later.
class AudioClip : public Asset {
public:
    /// From a mono or stereo sound file (Ogg Vorbis, WAV, ...). Throws FormatError for anything else.
    static Ref<AudioClip> FromFile(Bytes file);
    /// From interleaved samples between -1 and 1.
    static Ref<AudioClip> FromSamples(std::string name, std::span<const float> samples, int channels, int sampleRate);

    explicit AudioClip(std::shared_ptr<Waveform> waveform);

    /// In seconds.
    float Length() const;
    /// For each channel.
    int SampleCount() const;
    int SampleRate() const;
    int Channels() const;

    const std::shared_ptr<Waveform>& GetWaveform() const { return waveform; }

private:
    std::shared_ptr<Waveform> waveform;
};

}  // namespace Tavo
