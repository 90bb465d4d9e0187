/*
 * Plays a clip with settings that are combined anew in Refresh. The setters store a value and
 * refresh at once; RefreshAll does the same for every enabled source, since group levels, the
 * master volume and positions change without a call to the source. Play works only while the
 * source is enabled, which its slot in the list of enabled sources shows.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/core/type.h"
#include "engine/math/scalar.h"
#include "engine/scene/transform.h"

namespace Tavo {
namespace {

/// How far beside the listener a source is heard wholly on one side: half the width of the designed view.
constexpr float FullPanDistance = 1024;

ActiveList<AudioSource>& EnabledSources() {
    static ActiveList<AudioSource> sources;
    return sources;
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("playWhenEnabled", &AudioSource::playWhenEnabled)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!slot.IsListed()) return;
    // Gives the playback its waveform and current gain before it starts.
    Refresh();
    playback.Play();
}

void AudioSource::SetClip(Ref<AudioClip> value) {
    // The old clip is stopped before the playback gets another waveform.
    Stop();
    clip = std::move(value);
    Refresh();
}

float AudioSource::Time() const {
    return clip ? static_cast<float>(static_cast<double>(TimeSamples()) / clip->SampleRate()) : 0;
}

void AudioSource::SetTime(float seconds) {
    // The time is limited to the clip's length, then turned into a sample: 1.5 seconds at 44,100 a
    // second are sample 66,150. Without a clip nothing happens.
    if (clip) SetTimeSamples(RoundToInt(static_cast<double>(Clamp(seconds, 0, clip->Length())) * clip->SampleRate()));
}

void AudioSource::SetTimeSamples(int sample) {
    Refresh();
    playback.SetPosition(sample);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    Refresh();
}

void AudioSource::SetMuted(bool value) {
    mute = value;
    Refresh();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    Refresh();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Refresh();
}

void AudioSource::SetSpatialBlend(float value) {
    spatialBlend = Clamp01(value);
    Refresh();
}

void AudioSource::SetOutputGroup(Ref<AudioMixerGroup> value) {
    outputGroup = std::move(value);
    Refresh();
}

void AudioSource::RefreshAll() {
    EnabledSources().ForEach([](AudioSource& source) {
        // Comes before the refresh, so that a playback that has ended is let go first.
        source.playback.ReleaseIfEnded();
        source.Refresh();
    });
}

void AudioSource::WhenEnabled() {
    // Must come before Play, which does nothing for a source that is not listed.
    EnabledSources().Add(*this, slot);
    if (playWhenEnabled) Play();
}

void AudioSource::WhenDisabled() {
    Stop();
    EnabledSources().Remove(slot);
}

void AudioSource::Refresh() {
    playback.SetWaveform(clip ? clip->GetWaveform() : nullptr);
    // The factors multiply: a volume of 0.5 through a group with a gain of 0.1 at full master
    // volume gives 0.05.
    const float gain = mute ? 0 : volume * (outputGroup ? outputGroup->Gain() : 1) * AudioListener::MasterVolume();
    playback.Configure(gain, pitch, Pan(), loop);
}

// Only the horizontal distance counts. A source 512 to the right of the listener with a blend of
// 0.5 gives 0.5 * 0.5 = 0.25, and from 1024 on the result stays at the blend. No blend or no
// listener gives 0, the middle.
float AudioSource::Pan() const {
    const Ref<AudioListener> listener = spatialBlend > 0 ? AudioListener::Current() : nullptr;
    if (!listener) return 0;
    const float aside = transform().Position().x - listener->transform().Position().x;
    return spatialBlend * Clamp(aside / FullPanDistance, -1, 1);
}

}  // namespace Tavo
