/*
 * Holds the global list of groups and the one tracked listener, and either forwards a call to a
 * single group or repeats it over all of them. Groups come into being on first use of their name
 * and are not removed here. In the late step of a frame the listener is checked before the groups
 * are stepped, so fades started by a lost listener are already under way when the sounds update.
 */
#include "interaction/audio/audio_controller.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>

#include "engine/render/camera.h"
#include "foundation/scene/scene_objects.h"

namespace Tavo::ToolKit {
namespace {

// A deque keeps references to its elements valid when more are appended, which the group pointers
// held elsewhere rely on; a vector would move them. Being local and static, the list is built on
// first use.
std::deque<Group>& Groups() {
    static std::deque<Group> groups;
    return groups;
}

Ref<AudioListener> listener;

bool IsListening(const Ref<AudioListener>& candidate) { return candidate && candidate->IsActiveAndEnabled(); }

template <class Wanted>
std::vector<Ref<Sound>> FindInAllGroups(const Wanted& wanted) {
    std::vector<Ref<Sound>> found;
    for (const Group& group : Groups()) std::ranges::move(group.Find(wanted), std::back_inserter(found));
    return found;
}

}  // namespace

Group& AudioController::GetGroup(std::string_view name) {
    const auto found = std::ranges::find(Groups(), name, &Group::Name);
    return found != Groups().end() ? *found : Groups().emplace_back(std::string(name));
}

std::vector<Group*> AudioController::IterGroups() {
    std::vector<Group*> all;
    for (Group& group : Groups()) all.push_back(&group);
    return all;
}

Ref<Sound> AudioController::Play(std::string_view group, const Ref<AudioClip>& clip, float speed, bool loop,
                                 bool dontDestroy) {
    return GetGroup(group).Play(clip, speed, loop, dontDestroy);
}

Ref<Sound> AudioController::Play(std::string_view group, const Ref<SceneObject>& object, const Ref<AudioClip>& clip,
                                 float speed, bool loop, bool dontDestroy) {
    return GetGroup(group).Play(object, clip, speed, loop, dontDestroy);
}

Ref<Sound> AudioController::Play(std::string_view group, const Ref<AudioClip>& clip, const Ref<SceneObject>& object,
                                 float spatial, float speed, bool loop, bool dontDestroy) {
    return GetGroup(group).Play(clip, object, spatial, speed, loop, dontDestroy);
}

void AudioController::StopAll() {
    for (Group& group : Groups()) group.StopAll();
}

void AudioController::FadeAll(float duration, float volume) {
    for (Group& group : Groups()) group.FadeAll(duration, volume);
}

std::vector<Ref<Sound>> AudioController::Find(const Ref<AudioClip>& clip) { return FindInAllGroups(clip); }
std::vector<Ref<Sound>> AudioController::Find(std::string_view clipName) { return FindInAllGroups(clipName); }

int AudioController::SoundsCount() {
    int count = 0;
    for (const Group& group : Groups()) count += group.SoundsCount();
    return count;
}

Ref<AudioListener> AudioController::Listener() {
    UpdateListener();
    return listener;
}

void AudioController::UpdateListener() {
    if (IsListening(listener)) return;
    // This must come before the search, because assigning the new listener discards the only
    // evidence that the old one was destroyed. A listener that is merely switched off is replaced
    // without unloading anything.
    if (listener.IsExpired()) FadeUnload();
    listener = FindActiveListener();
}

Ref<AudioListener> AudioController::FindActiveListener() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<AudioListener> onCamera = camera ? camera->GetComponent<AudioListener>() : nullptr;
    // A disabled listener on the main camera is passed over like a missing one.
    return IsListening(onCamera) ? onCamera : SceneObjects::Any<AudioListener>(false, false);
}

void AudioController::FadeUnload() {
    // `FadeInfo` takes a negative end as silence followed by destruction, where 0 would leave the
    // silent sound alive.
    constexpr float SilenceThenDestroy = -1;
    for (const Group& group : Groups()) {
        for (const Ref<Sound>& sound : group.Sounds()) {
            // A negative `UnloadFade` exempts a sound just as `DontDestroy` does; 0 does not.
            if (!sound->DontDestroy && sound->UnloadFade >= 0) sound->Fade(sound->UnloadFade, SilenceThenDestroy);
        }
    }
}

void AudioController::EachFrameLate() {
    // Any instance other than the current one stays idle, so it does not step the shared groups a
    // second time.
    if (Instance() != this) return;
    UpdateListener();
    for (Group& group : Groups()) group.Update();
}

}  // namespace Tavo::ToolKit
