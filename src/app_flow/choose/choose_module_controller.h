#pragma once

#include <string>
#include <vector>

#include "app_flow/choose/choose_button.h"
#include "app_flow/choose/choose_model.h"
#include "app_flow/navigation/module_exit_type.h"
#include "interaction/windows/commands.h"

namespace Tavo {
class ParticleSystem;
}
namespace Tavo::ToolKit {
class AnimationSystem;
}

namespace Tavo::Plimsy {

/// Offers to draw a character again or to watch it play, with buttons that take turns in catching the eye.
class ChooseModuleController : public Component, public IInvoker<ModuleExitType> {
public:
    static void Describe(Type<ChooseModuleController>& type);

    void Initialize(Ref<IChooseModel> model);
    void SetCommand(Ref<ICommand<ModuleExitType>> value) override { command = std::move(value); }
    /// Destroys its object.
    void Unload();

private:
    void SetupCamera(Color background);
    void ChooseButtonClickedHandler(ChooseButton&, const ChooseButtonEventArgs& args);
    void PlayAnimation();
    Routine DelayAnimationPlay();

    /// They are born all over the screen.
    Ref<ParticleSystem> particles;
    /// Seconds between the end of one animation and the next.
    float playAnimationDelay = 3;
    Ref<AnimationSystem> animationSystem;
    std::vector<Ref<ChooseButton>> chooseButtons;
    std::vector<std::string> animationsKeys{"PlayDraw", "PlayDance"};

    Ref<ICommand<ModuleExitType>> command;
    RoutineHandle playDelay;
    size_t animationIndex = 0;
};

}  // namespace Tavo::Plimsy
