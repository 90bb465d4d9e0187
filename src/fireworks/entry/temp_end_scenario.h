#pragma once

#include "engine/scene/component.h"
#include "scenario/commands/scenario_stages_end.h"

namespace Tavo::Plimsy {

/// Listens for the end of a scenario, and leaves it at that: a place to stop at while a show is being authored.
class TempEndScenario : public Component {
public:
    static void Describe(Type<TempEndScenario>& type) {
        type.Field("CurrentCharacter", &TempEndScenario::CurrentCharacter);
    }

    Ref<SceneObject> CurrentCharacter;

private:
    void WhenCreated() override {
        ToolKit::ScenarioStagesEnd::ScenarioEnd.Subscribe(this, &TempEndScenario::OnEndScenario);
    }
    void OnEndScenario(const void* /*sender*/, const ToolKit::ScenarioEndEventArgs&) {}
};

}  // namespace Tavo::Plimsy
