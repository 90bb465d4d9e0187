#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/debug/debug_command.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

/// Opens the debug console once, as soon as it has its commands. In a run without a console it does nothing.
class DebugConsoleShowTrigger : public Component {
private:
    void EachFrame() override;

    bool IsAlreadyShow = false;
};

/// The console command that starts the remote configuration. It fails while no provider is registered.
class DebugConsoleSetDebugProperty : public DebugCommand {
public:
    void Execute() override;
};

}  // namespace Tavo::Plimsy
