#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "foundation/singletons/lazy_singleton.h"
#include "interaction/audio/group.h"

namespace Tavo::ToolKit {

/// Keeps the sound groups, which are global; its one instance only steps them late in every frame.
class AudioController : public LazySingleton<AudioController> {
public:
    /// Creates the group when it is missing. The reference is good for the whole run.
    static Group& GetGroup(std::string_view name);
    /// In the order of their creation.
    static std::vector<Group*> IterGroups();

    /// Each is `Group::Play` on the named group.
    static Ref<Sound> Play(std::string_view group, const Ref<AudioClip>& clip, float speed = 1, bool loop = false,
                           bool dontDestroy = false);
    static Ref<Sound> Play(std::string_view group, const Ref<SceneObject>& object, const Ref<AudioClip>& clip,
                           float speed = 1, bool loop = false, bool dontDestroy = false);
    static Ref<Sound> Play(std::string_view group, const Ref<AudioClip>& clip, const Ref<SceneObject>& object,
                           float spatial, float speed = 1, bool loop = false, bool dontDestroy = false);

    /// Each does for all groups what `Group` does for one.
    static void StopAll();
    static void FadeAll(float duration, float volume);
    static std::vector<Ref<Sound>> Find(const Ref<AudioClip>& clip);
    static std::vector<Ref<Sound>> Find(std::string_view clipName);
    static int SoundsCount();

    static Ref<AudioListener> Listener();
    /// Looks for another listener when the tracked one is off, and first unloads the sounds when it was destroyed.
    static void UpdateListener();
    /// The main camera's, or else any.
    static Ref<AudioListener> FindActiveListener();
    /// Fades every sound out over its `UnloadFade` and destroys it, unless it is marked to stay.
    static void FadeUnload();

private:
    void EachFrameLate() override;
};

}  // namespace Tavo::ToolKit
