#pragma once

#include "app_flow/playables/drawn.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {
class ScenarioPlayer;
}

namespace Tavo::Plimsy {

/// Has the child draw its character by a scenario. The drawing is over when any scenario says `end`.
class DrawnScenarioPlayer : public Component, public IDrawn {
public:
    static void Describe(Type<DrawnScenarioPlayer>& type);

    SceneObject& GetSceneObject() const override { return sceneObject(); }
    void StartDraw(Action onDrawEnded) override;
    void Unload() override;
    /// Counts the lines above the active one that contain "draw".
    int GetDrawnParts() const override;
    void Stop() override;

private:
    void EndDraw();

    /// On an inactive object.
    Ref<ScenarioPlayer> drawScenario;
    Action drawEnded;
};

}  // namespace Tavo::Plimsy
