/*
 * Declares the logo screen as a state that is entered without a payload and left by a single kind
 * of command. Loading runs across several frames, so its progress is kept in flags that Enter and
 * Exit poll.
 */
#pragma once

#include "app_flow/states/base_state.h"

namespace Tavo::Plimsy {

class ISceneLoaderManager;
class LogoFactory;
class LogoModel;

/// Shows the logo's scene, and gathers the voices meanwhile.
class LogoState : public BaseState, public IState, public IReceiver<ModuleExitType> {
public:
    LogoState(Ref<LogoModel> model, Ref<LogoFactory> factory, Ref<IFadingManager> fader,
              Ref<ISceneLoaderManager> sceneLoaderManager, Ref<IStateMachine> stateMachine, Ref<IGameInput> input,
              Ref<IAudioManager> audioManager);

    Routine Enter() override;
    void BeforeExit() override;
    Routine Exit() override;
    void CommandAction(ModuleExitType exitType) override;

private:
    void LoadFromLogo();

    Ref<LogoModel> model;
    Ref<LogoFactory> factory;
    Ref<ISceneLoaderManager> sceneLoaderManager;
    Ref<IStateMachine> stateMachine;
    Ref<IGameInput> input;
    Ref<IAudioManager> audioManager;
    StateChangingCommand<ModuleExitType> command{*this};
    // Set by the scene loader's callback, after the module has its command.
    bool sceneLoaded = false;
    // Set at the end of Enter, and what Exit waits for.
    bool toolkitInitialized = false;
};

}  // namespace Tavo::Plimsy
