#pragma once

#include "app_flow/states/base_state.h"

namespace Tavo::Plimsy {

class ChooseFactory;

/// Asks whether a character that has been painted before is to be drawn again or to play.
class ChooseState : public BaseState, public IPayloadState<StatesPayload>, public IReceiver<ModuleExitType> {
public:
    ChooseState(Ref<ChooseFactory> factory, Ref<IGuiManager> guiManager, Ref<IFadingManager> fader,
                Ref<IStateMachine> stateMachine, Ref<IGameInput> input, Ref<IAudioManager> audioManager);

    Routine Enter(StatesPayload character) override;
    void BeforeExit() override;
    Routine Exit() override;
    void CommandAction(ModuleExitType exitType) override;

private:
    void ProceedToPlay();
    void ProceedToDraw();

    Ref<ChooseFactory> factory;
    Ref<IGuiManager> guiManager;
    Ref<IStateMachine> stateMachine;
    Ref<IGameInput> input;
    Ref<IAudioManager> audioManager;
    StateChangingCommand<ModuleExitType> command{*this};
    StatesPayload payload;
};

}  // namespace Tavo::Plimsy
