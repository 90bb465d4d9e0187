#pragma once

#include "app_flow/playables/playable.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {
class ScenarioPlayer;
}

namespace Tavo::Plimsy {

/// A show that is a scenario. The two talk through the variable "[t]": the scenario creates it, sets it to 0 at its
/// end, and plays again when it becomes 1.
class PlayableScenarioPlayer : public Component, public IPlayable {
public:
    static void Describe(Type<PlayableScenarioPlayer>& type);

    SceneObject& GetSceneObject() const override { return sceneObject(); }
    void Play(Action onPlayEnded) override;
    /// Destroys the character.
    void Unload() override { Destroy(sceneObject()); }
    void Initialize() override {}
    void Stop() override;

    /// Reports the end now, for a show that offers its buttons early.
    void StartReloadingButton();

private:
    void EachFrame() override;

    /// On an inactive object.
    Ref<ScenarioPlayer> playScenario;
    /// Stored with some characters, and never played.
    Ref<ScenarioPlayer> playScenarioIPad;

    Action onScenarioPlayFinish;
    /// The end has not been reported yet.
    bool canReload = true;
};

}  // namespace Tavo::Plimsy
