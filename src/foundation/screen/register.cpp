/*
 * Makes the screen module known to the engine in one call, registering its component types and its
 * safe area command for the debug console.
 */
#include "foundation/screen/register.h"

#include "engine/debug/debug_console.h"
#include "foundation/screen/adaptive_ui_container.h"
#include "foundation/screen/safe_area_draw_command.h"
#include "foundation/screen/safe_area_drawer.h"
#include "foundation/screen/safe_area_simulation.h"

namespace Tavo::ToolKit {

void RegisterScreen() {
    RegisterTypes<AdaptiveUIContainer, SafeAreaDrawer, SafeAreaSimulationDataHolder>();
    DebugConsole::RegisterCommand<SafeAreaDrawCommand>("Tools/Draw Safe Area");
}

}  // namespace Tavo::ToolKit
