/*
 * Turns sound files or float samples into 16-bit PCM and hands it to the device in either
 * direction. The constructor reads only a file's header, which is enough for length and format,
 * and starts decoding long sounds on another thread. Buffer collects that result or decodes on the
 * spot, and keeps one device buffer for each direction.
 */
#include "engine/audio/waveform.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "engine/audio/sound_device.h"

namespace Tavo {
namespace {

/// Over twenty minutes; a header that claims more is taken for damaged.
constexpr sf_count_t MaxSampleCount = 1 << 26;

/// Decoding a sound of more seconds than this would cost a frame.
constexpr sf_count_t LongSoundSeconds = 12;

/// A sound file read from memory.
class SoundFile {
public:
    // libsndfile keeps this object's address for its callbacks, so the reader must stay in place,
    // and the bytes must outlive it. The null entry is the write callback, which reading does not
    // need.
    explicit SoundFile(ByteSpan bytes) : bytes(bytes) {
        SF_VIRTUAL_IO io{&Size, &Seek, &Read, nullptr, &Tell};
        handle = sf_open_virtual(&io, SFM_READ, &info, this);
        if (!handle) throw FormatError(std::string("Not a sound file: ") + sf_strerror(nullptr));
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile() { sf_close(handle); }

    const SF_INFO& Info() const { return info; }

    /// Fills as much as the file still holds, and answers that part.
    std::span<float> ReadInto(std::span<float> block) {
        // Counts single values, not frames. A negative answer becomes an empty block.
        const sf_count_t count = sf_read_float(handle, block.data(), std::ssize(block));
        return block.first(static_cast<std::size_t>(std::max<sf_count_t>(count, 0)));
    }

private:
    static SoundFile& From(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(From(self).bytes); }
    static sf_count_t Tell(void* self) { return From(self).offset; }

    // Keeps the offset within the data: with 100 bytes, going 20 on from 90 ends at 100.
    static sf_count_t Seek(sf_count_t by, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        return From(self).offset = base + std::clamp(by, -base, Size(self) - base);
    }

    static sf_count_t Read(void* target, sf_count_t wanted, void* self) {
        SoundFile& file = From(self);
        // At the end this comes to 0, which tells libsndfile that the data is over.
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, Size(self) - file.offset);
        if (count > 0) std::memcpy(target, file.bytes.data() + file.offset, static_cast<std::size_t>(count));
        file.offset += count;
        return count;
    }

    ByteSpan bytes;
    sf_count_t offset = 0;
    SF_INFO info{};
    SNDFILE* handle = nullptr;
};

// Runs before memory is sized from these numbers. The upper limit also makes the sample count fit
// an int; at 48000 Hz it is about 1398 seconds.
void CheckFormat(int channels, int sampleRate, sf_count_t sampleCount) {
    if (channels != 1 && channels != 2) throw FormatError("A sound must be mono or stereo");
    if (sampleRate <= 0 || sampleCount < 0 || sampleCount > MaxSampleCount) {
        throw FormatError("A sound has an impossible sample rate or length");
    }
}

// Lossy formats overshoot full scale, so this clips where the decoder's own conversion would wrap round.
std::int16_t ToPcm(float sample) {
    // NaN passes through a clamp, and converting it to an integer is undefined.
    if (std::isnan(sample)) return 0;
    // -1 becomes -32768, while 1 would be 32768 and is held at 32767.
    return static_cast<std::int16_t>(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f));
}

void ReverseInTime(std::vector<std::int16_t>& interleaved, int channels) {
    // Reversing everything also swaps left and right within each pair: L1 R1 L2 R2 becomes R2 L2
    // R1 L1, and the loop below makes that L2 R2 L1 R1.
    std::ranges::reverse(interleaved);
    if (channels != 2) return;
    for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) std::swap(interleaved[i], interleaved[i + 1]);
}

}  // namespace

Waveform::Waveform(Bytes soundFile) : file(std::move(soundFile)) {
    const SF_INFO info = SoundFile(file).Info();
    CheckFormat(info.channels, info.samplerate, info.frames);
    channels = info.channels;
    sampleRate = info.samplerate;
    sampleCount = static_cast<int>(info.frames);
    // Must stay the last step, because the other thread reads the fields set above. At 48000 Hz a
    // sound of more than 576000 samples is decoded there.
    if (sampleCount > LongSoundSeconds * sampleRate) decoding = std::async(std::launch::async, &Waveform::Decode, this);
}

Waveform::Waveform(std::span<const float> interleaved, int channels, int sampleRate)
    : channels(channels), sampleRate(sampleRate) {
    // The max avoids dividing by zero before the check can refuse a channel count of 0.
    CheckFormat(channels, sampleRate, std::ssize(interleaved) / std::max(channels, 1));
    // Drops an incomplete last frame: five stereo values give two samples for each channel.
    sampleCount = static_cast<int>(std::ssize(interleaved) / channels);
    samples.resize(static_cast<std::size_t>(sampleCount) * static_cast<std::size_t>(channels));
    std::ranges::transform(interleaved.first(samples.size()), samples.begin(), ToPcm);
}

// Defined here because the header only declares SoundBuffer, and deleting one needs the whole
// type.
Waveform::~Waveform() = default;

std::vector<std::int16_t> Waveform::Decode() const {
    if (file.empty()) return samples;

    // Filled with zeros at full length, so stopping early leaves silence at the end.
    std::vector<std::int16_t> decoded(static_cast<std::size_t>(sampleCount) * static_cast<std::size_t>(channels));
    SoundFile reader(file);
    float block[4096];
    for (auto next = decoded.begin(); next != decoded.end();) {
        // Both sizes are multiples of the channel count, as libsndfile demands of each read.
        const auto wanted = std::min(std::size(block), static_cast<std::size_t>(decoded.end() - next));
        const std::span<float> read = reader.ReadInto({block, wanted});
        if (read.empty()) break;
        next = std::ranges::transform(read, next, ToPcm).out;
    }
    return decoded;
}

const SoundBuffer& Waveform::Buffer(bool reversed) {
    std::unique_ptr<SoundBuffer>& buffer = reversed ? backwards : forwards;
    if (!buffer) {
        // Waits if the background decoding is still running, and passes on what it threw. Taking
        // the result empties the future, so the other direction decodes the file again.
        std::vector<std::int16_t> decoded = decoding.valid() ? decoding.get() : Decode();
        if (reversed) ReverseInTime(decoded, channels);
        buffer = std::make_unique<SoundBuffer>(decoded, channels, sampleRate);
    }
    return *buffer;
}

}  // namespace Tavo
