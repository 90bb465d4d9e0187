/*
 * Ties the drawing screen to the state machine: the payload names the character to draw, and the
 * receiver side takes the command that ends the drawing. The way out is remembered between that
 * command and Exit, which has no parameter for it. By it Exit chooses between a fade to the
 * gallery and a change to play that keeps the character in view.
 */
#pragma once

#include "app_flow/states/base_state.h"

namespace Tavo::Plimsy {

class DrawFactory;
class DrawMainWindow;
class DrawModel;
class DrawModuleController;
class ICrossPromoManager;
class IPopUpSystemManager;

/// Runs the drawing of one character, and hands it to the play state when it is finished.
class DrawState : public BaseState, public IPayloadState<StatesPayload>, public IReceiver<ModuleExitType> {
public:
    DrawState(Ref<DrawModel> model, Ref<DrawFactory> factory, Ref<IGuiManager> guiManager, Ref<IFadingManager> fader,
              Ref<IStateMachine> stateMachine, Ref<IAudioManager> audioManager, Ref<IRateAppManager> rateAppManager,
              Ref<IPopUpSystemManager> popUpSystemManager, Ref<ICrossPromoManager> crossPromoManager);

    Routine Enter(StatesPayload character) override;
    void BeforeExit() override;
    Routine Exit() override;
    void CommandAction(ModuleExitType exit) override;

private:
    // Makes the module, then the window, and joins them. Call it after the model has been updated.
    Ref<DrawMainWindow> CreateScreen();
    void ProceedToGallery();
    void ProceedToPlay();
    Routine ProceedExitToGallery();
    /// No fade: the character stays on the screen.
    void ProceedExitToPlay();

    Ref<DrawModel> model;
    Ref<DrawFactory> factory;
    Ref<IGuiManager> guiManager;
    Ref<IStateMachine> stateMachine;
    Ref<IAudioManager> audioManager;
    Ref<IRateAppManager> rateAppManager;
    Ref<IPopUpSystemManager> popUpSystemManager;
    Ref<ICrossPromoManager> crossPromoManager;
    StateChangingCommand<ModuleExitType> command{*this};
    // Set anew by CreateScreen on each entry; CommandAction stops it.
    Ref<DrawModuleController> drawModuleController;
    StatesPayload payload;
    // Written by CommandAction before it requests a state. In Exit, a value other than ToGallery
    // takes the way to play.
    ModuleExitType exitType = ModuleExitType::None;
};

}  // namespace Tavo::Plimsy
