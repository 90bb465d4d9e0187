/*
 * Registers the window data holder and the fading manager as engine types.
 */
#include "interaction/windows/register.h"

#include "interaction/windows/fading_manager.h"
#include "interaction/windows/gui_manager.h"

namespace Tavo::ToolKit {

void RegisterWindows() { RegisterTypes<WindowsDataHolder, FadingManager>(); }

}  // namespace Tavo::ToolKit
