/*
 * Connects the debug console to the app, by opening it and by giving it a command.
 */
#include "app_flow/bootstrap/debug_console_tools.h"

#include "engine/debug/debug_console.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {

void DebugConsoleShowTrigger::EachFrame() {
    DebugConsole* console = DebugConsole::Current();
    // Asked every frame, since the console or its commands may come later. The flag keeps a closed
    // console from being opened again.
    if (IsAlreadyShow || !console || !console->AreCommandsCreated()) return;
    console->Open();
    IsAlreadyShow = true;
}

void DebugConsoleSetDebugProperty::Execute() { RemoteConfig::Initialize(); }

}  // namespace Tavo::Plimsy
