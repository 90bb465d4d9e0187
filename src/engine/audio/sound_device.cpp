/*
 * Opens OpenAL on a sound card or on a loopback device, and ties its buffers and sources to the
 * lifetime of C++ objects. The choice is made once, when Get first runs the constructor. On a
 * sound card the sound runs on by itself; on the loopback, time passes only while Mix renders. A
 * channel starts its source on construction and is afterwards only adjusted, asked for its state
 * or deleted.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/engine_log.h"
#include "engine/core/files.h"
#include "engine/core/time.h"

namespace Tavo {
namespace {

/// Leaves room for mixer groups that amplify (+20 dB).
constexpr float MaxGain = 10;

bool soundCardPreferred = false;
// Lets IsOpen answer without calling Get, which would open the device.
std::atomic<bool> opened = false;

}  // namespace

/// A device with its current context.
struct SoundDevice::Handles {
    // Takes over the device at once, so that when the context fails, the destructor of the
    // half-filled handles closes what was opened.
    static std::unique_ptr<Handles> Adopt(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto handles = std::make_unique<Handles>();
        handles->device = device;
        handles->context = alcCreateContext(device, attributes);
        if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
        return handles;
    }

    static std::unique_ptr<Handles> OpenSoundCard() {
        const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        return Adopt(alcOpenDevice(nullptr), attributes);
    }

    // The caller renders the samples itself, so the format is fixed here: stereo floats, as Mix
    // lays out its vector. The single 0 ends the list.
    static std::unique_ptr<Handles> OpenLoopback() {
        // clang-format off
        const ALCint attributes[] = {
            ALC_FREQUENCY, SampleRate,
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
            ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
            ALC_HRTF_SOFT, ALC_FALSE,
            ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
            0};
        // clang-format on
        return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    }

    // A context must not be current when it is destroyed, and a device closes only after its
    // contexts are gone.
    ~Handles() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

// Has to run before the first Get, which reads the flag and makes OpenAL look at its environment.
// In the driver list a minus rules a driver out, and the comma at the end lets the others be
// tried.
void SoundDevice::PreferSoundCard(bool prefer) {
    soundCardPreferred = prefer;
    // Mixing for ourselves needs no driver, and probing them would start a sound server's threads for nothing.
    if (!prefer) setenv("ALSOFT_DRIVERS", "null", /*replace=*/0);
    // Probing drivers that have no card fills the error stream. A sound server is still tried, and the user's choice
    // holds.
    if (prefer && !Files::FolderExists("/dev/snd"))
        setenv("ALSOFT_DRIVERS", "-alsa,-oss,-sndio,-port,-null,", /*replace=*/0);
}

const std::shared_ptr<SoundDevice>& SoundDevice::Get() {
    // Plain new, because make_shared cannot reach the private constructor. If the constructor
    // throws, the next call tries again.
    static const std::shared_ptr<SoundDevice> device(new SoundDevice);
    return device;
}

bool SoundDevice::IsOpen() { return opened; }

SoundDevice::SoundDevice() {
    if (soundCardPreferred) handles = Handles::OpenSoundCard();
    // True when no card was wanted as well as when opening one failed.
    loopback = !handles;
    if (loopback && soundCardPreferred) EngineLog::Info("There is no sound card, so nothing will be heard");
    if (loopback) handles = Handles::OpenLoopback();
    // Room for the longest frame there can be, so that the mix does not grow when a slow frame first comes.
    if (loopback) mixed.reserve((static_cast<std::size_t>(std::ceil(Time::MaxDelta * SampleRate)) + 1) * Channels);
    if (!handles) throw std::runtime_error("OpenAL offers neither a sound card nor its loopback device");
    // Distance must not change the gain, since positions serve only for panning.
    alDistanceModel(AL_NONE);
    opened = true;
}

// The flag falls before the handles, which are destroyed after this body.
SoundDevice::~SoundDevice() { opened = false; }

// Renders whole samples and carries the rounding error on. At 144 frames a second each frame is
// worth 333.33 samples, so three frames give 333, 334 and 333, together exactly 1000. The span
// holds only until the next call, which reuses the vector.
std::span<const float> SoundDevice::Mix(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!loopback || suspended || !(seconds > 0)) return {};
    samplesOwed += seconds * SampleRate;
    const auto count = static_cast<ALCsizei>(std::lround(samplesOwed));
    samplesOwed -= count;
    mixed.resize(static_cast<std::size_t>(count) * Channels);
    if (count > 0) alcRenderSamplesSOFT(handles->device, mixed.data(), count);
    return mixed;
}

void SoundDevice::SetSuspended(bool suspend) {
    // The loopback needs no call, because Mix renders nothing while suspended.
    if (std::exchange(suspended, suspend) == suspend || loopback) return;
    (suspend ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles->device);
}

// OpenAL copies the data, so the samples may go once this returns.
SoundBuffer::SoundBuffer(std::span<const std::int16_t> interleaved, int channels, int sampleRate) {
    alGenBuffers(1, &id);
    alBufferData(id, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, interleaved.data(),
                 static_cast<ALsizei>(interleaved.size_bytes()), sampleRate);
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &id); }

SoundChannel::SoundChannel(const SoundBuffer& buffer, int firstSample, const ChannelSettings& settings) {
    alGenSources(1, &id);
    // The id stays 0 when no source is to be had, and the other methods then do nothing or report
    // an ended sound.
    if (id == 0) return;
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer.id));
    // Positions count from the listener, so the pan holds wherever the listener is.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The default maximum is 1, which would cut off any amplification.
    alSourcef(id, AL_MAX_GAIN, MaxGain);
    alSourcei(id, AL_SAMPLE_OFFSET, firstSample);
    Apply(settings);
    alSourcePlay(id);
}

SoundChannel::~SoundChannel() {
    if (id != 0) alDeleteSources(1, &id);
}

void SoundChannel::Apply(const ChannelSettings& settings) {
    if (id == 0) return;
    alSourcef(id, AL_GAIN, settings.gain);
    alSourcef(id, AL_PITCH, settings.rate);
    alSourcei(id, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // Places the source on the unit circle in front of the listener: pan 0.6 gives (0.6, 0, -0.8).
    // A pan outside -1 to 1 would take the root of a negative number.
    alSource3f(id, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));
}

bool SoundChannel::HasEnded() const {
    ALint state = AL_STOPPED;
    if (id != 0) alGetSourcei(id, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

int SoundChannel::Position() const {
    ALint offset = 0;
    if (id != 0) alGetSourcei(id, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

}  // namespace Tavo
