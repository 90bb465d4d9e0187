#pragma once

#include "app_flow/logo/logo_model.h"
#include "app_flow/navigation/module_exit_type.h"
#include "engine/scene/component.h"
#include "interaction/input/game_input.h"
#include "interaction/windows/commands.h"
#include "scenario/commands/scenario_stages_end.h"

namespace Tavo::Plimsy {

/// Leaves the logo, once: when its scenario ends, or at a tap after the skip delay.
class LogoModuleController : public Component, public IClickListener, public IInvoker<ModuleExitType> {
public:
    void Initialize(Ref<ILogoModel> logoModel);
    void SetCommand(Ref<ICommand<ModuleExitType>> value) override { command = std::move(value); }
    /// The object stays, and goes with the logo's scene.
    void Unload();

    void OnFingerDown() override {}
    void OnFingerUp() override;
    void OnClick() override {}

private:
    Routine DelaySkip(float delay);
    void OnScenarioEnd(const void*, const ScenarioEndEventArgs&) { Complete(); }
    void Complete();

    Ref<ICommand<ModuleExitType>> command;
    Ref<ILogoModel> model;
    bool inputLock = true;
    bool completed = false;
};

}  // namespace Tavo::Plimsy
