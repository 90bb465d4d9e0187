#include "foundation/screen/register.h"

#include "foundation/screen/adaptive_ui_container.h"
#include "foundation/screen/safe_area_drawer.h"
#include "foundation/screen/safe_area_simulation.h"

namespace Tavo::ToolKit {

void RegisterScreen() { RegisterTypes<AdaptiveUIContainer, SafeAreaDrawer, SafeAreaSimulationDataHolder>(); }

}  // namespace Tavo::ToolKit
