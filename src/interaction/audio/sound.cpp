/*
 * Wraps an engine audio source in a handle that can outlive it. Update pushes state outwards: it
 * advances the fade, multiplies the sound's volume by the group's and mutes the source while the
 * group is disabled. Destroy drops the source, after which getters fall back to neutral values.
 */
#include "interaction/audio/sound.h"

#include <cmath>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "interaction/audio/group.h"

namespace Tavo::ToolKit {

Ref<AudioClip> Sound::Click() {
    static Ref<AudioClip> click;
    if (!click) click = Resources::Load<AudioClip>(PathToClickAudio);
    return click;
}

Sound::Sound(ToolKit::Group& group, Ref<AudioSource> source, bool hasOwnObjectToPlay)
    : group(group), source(std::move(source)), hasOwnObjectToPlay(hasOwnObjectToPlay) {}

void Sound::Update() {
    if (!source) return;
    // A fade that answers false ends the sound; returning here keeps the lines below off the
    // source that Destroy has cleared.
    if (!fade.Update(volume)) return Destroy();
    source->SetVolume(volume * group.Volume());
    source->SetMuted(!group.Enabled());
}

void Sound::Destroy(float time) {
    // Without an object of its own the sound removes just the source component, so the scene
    // object stays.
    if (source) Tavo::Destroy(hasOwnObjectToPlay ? Ref<Object>(source->sceneObject()) : Ref<Object>(source), time);
    source = nullptr;
}

void Sound::SetVolume(float value) {
    volume = value;
    Update();
}

void Sound::SetPaused(bool paused) {
    if (!source || paused == Paused()) return;
    if (!paused) return source->Resume();
    source->Pause();
    // A silent source at sample 0 is one that has ended.
    if (source->TimeSamples() == 0) source->SetTimeSamples(1);
}

bool Sound::Stopped() const { return !Clip() || (!source->IsPlaying() && source->TimeSamples() == 0); }

bool Sound::IsPlaying() const { return source && source->IsPlaying(); }
Ref<AudioClip> Sound::Clip() const { return source ? source->Clip() : nullptr; }
std::string Sound::Name() const { return Clip() ? Clip()->Name() : std::string(); }
float Sound::Length() const { return Clip() ? Clip()->Length() : 0; }
bool Sound::Loop() const { return source && source->Loop(); }
float Sound::Pitch() const { return source ? source->Pitch() : 0; }
float Sound::Time() const { return source ? source->Time() : 0; }

void Sound::SetLoop(bool loop) {
    if (source) source->SetLoop(loop);
}

void Sound::SetPitch(float pitch) {
    if (source) source->SetPitch(pitch);
}

void Sound::SetTime(float seconds) {
    if (source) source->SetTime(seconds);
}

float Sound::PlayLength() const {
    const float seconds = Length() / Pitch();
    // Length 0 at pitch 0 is 0 / 0, hence NaN; any other length at pitch 0 is already infinite.
    return std::isnan(seconds) ? Sign(Pitch()) * Infinity : seconds;
}

void Sound::SetPlayLength(float seconds) {
    // Without a length only the direction can be kept. Otherwise a 3 second clip set to last 6
    // gets pitch 0.5.
    if (Length() <= 0) return SetPitch(seconds < 0 ? -1.0f : 1.0f);
    const float pitch = Length() / seconds;
    SetPitch(std::isnan(pitch) ? 0 : pitch);
}

}  // namespace Tavo::ToolKit
