#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Tavo {

/// The process's one OpenAL device: the sound card, or a loopback that mixes only when it is told to.
class SoundDevice {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    /// Says which device the first use opens. Where there is no sound card it is the loopback either way.
    static void PreferSoundCard(bool prefer);
    /// Opens the device on first use. Buffers and channels share it, so it is the last to go.
    static const std::shared_ptr<SoundDevice>& Get();
    static bool IsOpen();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Lets that much time pass on the loopback and answers what it mixed, interleaved; nothing on a sound card.
    std::span<const float> Mix(double seconds);

    /// Holds every sound where it is.
    void SetSuspended(bool suspend);

private:
    SoundDevice();

    struct Handles;
    std::unique_ptr<Handles> handles;
    bool loopback = false;
    bool suspended = false;
    double samplesOwed = 0;  ///< The fraction of a sample that earlier frames left over.
    std::vector<float> mixed;
};

/// Samples held by the device.
class SoundBuffer {
public:
    SoundBuffer(std::span<const std::int16_t> interleaved, int channels, int sampleRate);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

private:
    friend class SoundChannel;

    std::shared_ptr<SoundDevice> device = SoundDevice::Get();
    unsigned id = 0;
};

/// How a buffer is played.
struct ChannelSettings {
    float gain = 1;
    float rate = 1;  ///< Above 0.
    float pan = 0;   ///< -1 left to 1 right; stereo buffers ignore it.
    bool loop = false;

    bool operator==(const ChannelSettings&) const = default;
};

/// A buffer being played, from construction until it ends or the channel is destroyed.
class SoundChannel {
public:
    /// The buffer must outlive the channel. When the device has no channel left, this one has ended at once.
    SoundChannel(const SoundBuffer& buffer, int firstSample, const ChannelSettings& settings);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    void Apply(const ChannelSettings& settings);
    bool HasEnded() const;
    int Position() const;

private:
    unsigned id = 0;
};

}  // namespace Tavo
