/*
 * Plays each clip through an audio source of its own and keeps the resulting sounds in a list,
 * oldest first. `Update` advances the group's fade and then every sound, and it drops those that
 * have stopped; `StopAll` is the other place where sounds leave the list. The queries filter
 * copies, so they leave the list as it is.
 */
#include "interaction/audio/group.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "interaction/audio/audio_controller.h"
#include "interaction/audio/mixer_routing.h"

namespace Tavo::ToolKit {
namespace {

Ref<SceneObject> CreateCarrier(const AudioClip& clip) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? SceneObject::Create("Audio:" + clip.Name(), camera->transform()) : nullptr;
}

}  // namespace

Group::Group(std::string name) : name(std::move(name)), mixerGroup(VornAudioMixer::GetGroup(this->name)) {}

void Group::SetEnabled(bool value) {
    enabled = value;
    // Stepping at once lets the sounds take up the new state without waiting for the controller's
    // next late step.
    Update();
}

void Group::SetVolume(float value) {
    volume = value;
    Update();
}

Ref<Sound> Group::Play(const Ref<AudioClip>& clip, const Ref<SceneObject>& object, float spatial, float speed,
                       bool loop, bool dontDestroy) {
    // The quitting check precedes the call to `Instance`, so that a shutdown does not create the
    // controller anew.
    if (!clip || Application::IsQuitting()) return nullptr;
    // Called for its effect: the controller's instance must exist to step the groups each frame,
    // or fades would stall and stopped sounds would stay in the list.
    AudioController::Instance();
    // A listener lost before now must not take this sound with it, or a new scene's first sounds would be cut off.
    AudioController::UpdateListener();
    const Ref<SceneObject> carrier = object ? object : CreateCarrier(*clip);
    if (!carrier) return nullptr;

    const Ref<AudioSource> source = carrier->AddComponent<AudioSource>();
    source->SetOutputGroup(OutputFor(clip));
    source->SetSpatialBlend(spatial);
    source->SetClip(clip);
    // Backward playback has to begin at the last sample: a clip of 48000 samples starts at 47999.
    // The position refers to the clip, so the clip is set first.
    source->SetTimeSamples(speed >= 0 ? 0 : clip->SampleCount() - 1);
    source->SetLoop(loop);
    source->SetPitch(speed);

    // The last argument is true when the carrier was created here and false when the caller
    // supplied the object.
    const auto sound = New<Sound>(*this, source, !object);
    sound->DontDestroy = dontDestroy;
    sounds.push_back(sound);
    // The sound is stepped once before it starts, so that it does not begin at a volume the group
    // has not yet influenced.
    sound->Update();
    source->Play();
    return sound;
}

Ref<Sound> Group::Play(const Ref<AudioClip>& clip, float speed, bool loop, bool dontDestroy) {
    return Play(clip, Ref<SceneObject>(), 0, speed, loop, dontDestroy);
}

Ref<Sound> Group::Play(const Ref<SceneObject>& object, const Ref<AudioClip>& clip, float speed, bool loop,
                       bool dontDestroy) {
    // A missing object gives a flat sound on the camera instead of a positioned one.
    return Play(clip, object, object ? 1.0f : 0.0f, speed, loop, dontDestroy);
}

void Group::StopAll(bool force) {
    // Destroying and erasing in the same pass leaves no destroyed sound in the list.
    std::erase_if(sounds, [force](const Ref<Sound>& sound) {
        const bool stop = force || !sound->DontDestroy;
        if (stop) sound->Destroy();
        return stop;
    });
}

void Group::FadeAll(float duration, float target) {
    for (const Ref<Sound>& sound : sounds) sound->Fade(duration, target);
}

void Group::Update() {
    // The group's volume moves before the sounds are stepped, so they see this frame's value. The
    // answer is ignored: a negative target silences the group but destroys nothing.
    fade.Update(volume);
    std::erase_if(sounds, [](const Ref<Sound>& sound) {
        // Stepping before asking lets a sound that ends in this step leave the list in the same
        // pass.
        sound->Update();
        const bool stopped = sound->Stopped();
        if (stopped) sound->Destroy();
        return stopped;
    });
}

std::vector<Ref<Sound>> Group::Sounds() const {
    // Working on a copy lets callers play or stop sounds while they loop over the result.
    std::vector<Ref<Sound>> live = sounds;
    std::erase_if(live, [](const Ref<Sound>& sound) { return sound->Stopped(); });
    return live;
}

std::vector<Ref<Sound>> Group::Find(const Ref<AudioClip>& clip) const {
    std::vector<Ref<Sound>> found = Sounds();
    std::erase_if(found, [&](const Ref<Sound>& sound) { return sound->Clip() != clip; });
    return found;
}

std::vector<Ref<Sound>> Group::Find(std::string_view clipName) const {
    std::vector<Ref<Sound>> found = Sounds();
    std::erase_if(found, [&](const Ref<Sound>& sound) { return sound->Name() != clipName; });
    return found;
}

Ref<AudioMixerGroup> Group::OutputFor(const Ref<AudioClip>& clip) const {
    // A mixer group assigned to the clip itself takes precedence over the group's own.
    const std::string assigned = AudioMixerGroupSettings::Instance()->GetAudioMixerGroupName(clip);
    return assigned.empty() ? mixerGroup : VornAudioMixer::GetGroup(assigned);
}

}  // namespace Tavo::ToolKit
