#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/bytes.h"

namespace Tavo {

class SoundBuffer;

/// The samples of one sound. A short file is decoded when it is first played, a long one in the background.
class Waveform {
public:
    /// Reads the header of a mono or stereo sound file (Ogg Vorbis, WAV, ...); throws when it is none.
    explicit Waveform(Bytes file);
    /// Takes interleaved samples from -1 to 1.
    Waveform(std::span<const float> interleaved, int channels, int sampleRate);
    ~Waveform();

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// For each channel.
    int SampleCount() const { return sampleCount; }

    /// All samples, interleaved. What a damaged file lacks is silence.
    std::vector<std::int16_t> Decode() const;

    /// The device's copy, made on first use.
    const SoundBuffer& Buffer(bool reversed);

private:
    Bytes file;
    std::vector<std::int16_t> samples;  ///< Only when there is no file.
    int channels = 0;
    int sampleRate = 0;
    int sampleCount = 0;
    std::unique_ptr<SoundBuffer> forwards, backwards;
    /// Last, so that the decoder has finished before the file goes.
    std::future<std::vector<std::int16_t>> decoding;
};

}  // namespace Tavo
