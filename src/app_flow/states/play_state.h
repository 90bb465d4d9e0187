/*
 * Declares the app state that presents one character, which `Enter` receives as a `PlayPayload`.
 * Its collaborators come in through the constructor, and an exit request comes back to the state
 * as a `ModuleExitType`.
 */
#pragma once

#include "app_flow/states/base_state.h"

namespace Tavo::Plimsy {

class GalleryModel;
class ICrossPromoManager;
class PlayFactory;
class PlayModel;
class PlayModuleController;

/// Shows a painted character coming alive: straight after its drawing, or from the choose screen.
class PlayState : public BaseState, public IPayloadState<PlayPayload>, public IReceiver<ModuleExitType> {
public:
    // `fader` is the one argument without a member of its own in this class.
    PlayState(Ref<PlayModel> model, Ref<GalleryModel> galleryModel, Ref<PlayFactory> factory, Ref<IFadingManager> fader,
              Ref<IGuiManager> guiManager, Ref<IStateMachine> stateMachine, Ref<IAudioManager> audioManager,
              Ref<IRateAppManager> rateAppManager, Ref<ICrossPromoManager> crossPromoManager);

    Routine Enter(PlayPayload character) override;
    // A plain call, not a routine, so it cannot wait; anything that takes several frames belongs
    // in `Exit`.
    void BeforeExit() override;
    Routine Exit() override;
    void CommandAction(ModuleExitType exitType) override;

private:
    void CreateScreen();
    Routine ProceedEnterFromGallery();
    void ProceedToDraw();
    void ProceedToNextDraw();
    void ProceedToGalery();
    StatesPayload GetNextPayload() const;

    Ref<PlayModel> model;
    Ref<GalleryModel> galleryModel;
    Ref<PlayFactory> factory;
    Ref<IGuiManager> guiManager;
    Ref<IStateMachine> stateMachine;
    Ref<IAudioManager> audioManager;
    Ref<IRateAppManager> rateAppManager;
    Ref<ICrossPromoManager> crossPromoManager;
    // Takes this state as its receiver, whose handler is `CommandAction`.
    StateChangingCommand<ModuleExitType> command{*this};
    Ref<PlayModuleController> playModuleController;
    PlayPayload payload;
};

}  // namespace Tavo::Plimsy
