/*
 * Passes `AppState` to the type registry through one plain function.
 */
#include "services/app_state/register.h"

#include "services/app_state/app_state.h"

namespace Tavo::ToolKit {

void RegisterAppState() { RegisterTypes<AppState>(); }

}  // namespace Tavo::ToolKit
