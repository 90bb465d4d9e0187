#pragma once

#include "app_flow/playables/playable.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

class FireworksEntryPoint;

/// A show in which the character turns into stars.
class PlayableFireworks : public Component, public IPlayable {
public:
    SceneObject& GetSceneObject() const override { return sceneObject(); }
    void Initialize() override;
    /// Every end, also that of a replay, goes to the callback of the first call.
    void Play(Action onPlayEnded) override;
    /// The show runs on until it is unloaded.
    void Stop() override {}
    /// Removes the show and the character.
    void Unload() override;

private:
    void WhenDestroyed() override { ClearShow(); }
    void ClearShow();

    Ref<FireworksEntryPoint> fireworksEntryPoint;
    bool isSubscribed = false;
};

}  // namespace Tavo::Plimsy
