#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/windows/commands.h"

namespace Tavo::Plimsy {

/// The steps of one drawing, in their order.
enum class DrawResultType {
    /// The window has shown itself and its tools.
    UiShown,
    /// The character is finished.
    Drawn,
    UiHidden,
};

/// Carries the window's news to the controller, and the controller's to the window. The two keep it alive.
class DrawModuleMediator : public Tracked, public IMediator<DrawResultType> {
public:
    using Party = Ref<IMediationInvoker<DrawResultType>>;

    DrawModuleMediator(Party moduleController, Party mainWindow)
        : controller(std::move(moduleController)), window(std::move(mainWindow)) {
        controller->SetMediator(this);
        window->SetMediator(this);
    }

    void Execute(DrawResultType result) override {
        switch (result) {
            case DrawResultType::UiShown:
            case DrawResultType::UiHidden: return controller->MediatorAction(result);
            case DrawResultType::Drawn: return window->MediatorAction(result);
        }
    }

private:
    Party controller;
    Party window;
};

}  // namespace Tavo::Plimsy
