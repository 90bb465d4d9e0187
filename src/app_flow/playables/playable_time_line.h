#pragma once

#include <vector>

#include "app_flow/playables/playable.h"
#include "engine/scene/component.h"

namespace Tavo {
class TimelinePlayer;
}

namespace Tavo::Plimsy {

/// A show that is a timeline. It also reports its end when it is stopped.
class PlayableTimeLine : public Component, public IPlayable {
public:
    static void Describe(Type<PlayableTimeLine>& type);

    SceneObject& GetSceneObject() const override { return sceneObject(); }
    /// First fits the camera to what is visible of the character.
    void Play(Action onPlayEnded) override;
    void Unload() override;
    void Initialize() override {}
    void Stop() override;

private:
    void EndPlay();
    void SetObjectsActive(bool active);

    Ref<TimelinePlayer> director;
    /// Stored with some characters, and never used.
    Ref<SceneObject> focusZone;
    /// Active only while the timeline plays.
    std::vector<Ref<SceneObject>> objectsToEnable;

    Action onPlayableDirectorFinished;
    bool isSubscribed = false;
};

}  // namespace Tavo::Plimsy
