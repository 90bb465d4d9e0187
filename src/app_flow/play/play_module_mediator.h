#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/windows/commands.h"

namespace Tavo::Plimsy {

/// What the play screen's controller and window tell each other.
enum class PlayResultType { PlayComplete, RestartPlay };

/// Tells the window that the show is over, and the controller to play it again. The two keep it alive.
class PlayModuleMediator : public Tracked, public IMediator<PlayResultType> {
public:
    using Party = Ref<IMediationInvoker<PlayResultType>>;

    PlayModuleMediator(Party moduleController, Party mainWindow)
        : controller(std::move(moduleController)), window(std::move(mainWindow)) {
        controller->SetMediator(this);
        window->SetMediator(this);
    }

    void Execute(PlayResultType result) override {
        switch (result) {
            case PlayResultType::RestartPlay: return controller->MediatorAction(result);
            case PlayResultType::PlayComplete: return window->MediatorAction(result);
        }
    }

private:
    Party controller;
    Party window;
};

}  // namespace Tavo::Plimsy
