/*
 * Declares the gallery as a state that can be entered with or without a payload; the plain entry
 * forwards to the other one with Gallery as the origin. Results of the module arrive through the
 * command, and window events through two handlers that are subscribed from BeforeFading to
 * BeforeExit. Both paths work on the controller made for the current visit.
 */
#pragma once

#include "app_flow/states/base_state.h"

namespace Tavo::ToolKit {
// A scoped enum has int as its underlying type unless told otherwise, so this declaration is
// enough to pass it by value.
enum class WindowType;
}

namespace Tavo::Plimsy {

class GalleryFactory;
class GalleryModel;
class GalleryModuleController;
class ICrossPromoManager;
class IMeetingSystemManager;
struct GalleryResultArgs;

/// Shows the gallery, and leaves it through the colour of the tile that the child picks.
class GalleryState : public BaseState,
                     public IState,
                     public IPayloadState<GalleryPayload>,
                     public IReceiver<GalleryResultArgs> {
public:
    GalleryState(Ref<GalleryModel> model, Ref<GalleryFactory> factory, Ref<IGuiManager> guiManager,
                 Ref<IFadingManager> fader, Ref<IAudioManager> audioManager, Ref<IStateMachine> stateMachine,
                 Ref<IMeetingSystemManager> meetingSystemManager, Ref<IGameInput> input,
                 Ref<ICrossPromoManager> crossPromoManager);

    /// Without a meeting step.
    Routine Enter() override;
    // Reads the origin from the payload to choose the meeting step.
    Routine Enter(GalleryPayload payload) override;
    void BeforeExit() override;
    Routine Exit() override;
    void CommandAction(GalleryResultArgs args) override;

private:
    void BeforeFading();
    // Starts music and input. Called by Enter or by the meeting's callback, and does nothing once
    // the state is being left.
    void AfterFading();
    void SetInteractive(bool interactive);

    void OpenPromoBanner();
    void OnPromoBannerClosed();
    void ReloadState();

    void OnWindowCreated(WindowType windowType);
    void OnWindowClosed(WindowType windowType);

    Ref<GalleryModel> model;
    Ref<GalleryFactory> factory;
    Ref<IGuiManager> guiManager;
    Ref<IAudioManager> audioManager;
    Ref<IStateMachine> stateMachine;
    Ref<IMeetingSystemManager> meetingSystemManager;
    Ref<IGameInput> input;
    Ref<ICrossPromoManager> crossPromoManager;
    StateChangingCommand<GalleryResultArgs> command{*this};
    // Replaced on each entry, so subscriptions to it belong to one visit.
    Ref<GalleryModuleController> controller;
};

}  // namespace Tavo::Plimsy
