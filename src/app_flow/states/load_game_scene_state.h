#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/windows/state_machine.h"

namespace Tavo::Plimsy {

class ISceneLoaderManager;

/// Swaps the logo's scene for the one in which all other screens play, behind the fader, and goes on to the gallery.
class LoadGameSceneState : public IState {
public:
    static constexpr const char* GameSceneName = "Game";

    LoadGameSceneState(Ref<ISceneLoaderManager> sceneLoaderManager, Ref<IStateMachine> stateMachine);

    Routine Enter() override;
    void BeforeExit() override {}
    Routine Exit() override { return {}; }

private:
    Ref<ISceneLoaderManager> sceneLoaderManager;
    Ref<IStateMachine> stateMachine;
    bool sceneLoaded = false;
};

}  // namespace Tavo::Plimsy
