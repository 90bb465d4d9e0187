/*
 * Registers the controller's type, then subscribes its creation to the start-up event.
 */
#include "services/apps_registry/register.h"

#include "services/apps_registry/apps_identifiers_contoller.h"

namespace Tavo::ToolKit {

void RegisterAppsRegistry() {
    RegisterTypes<AppsIdentifiersContoller>();
    AppsIdentifiersContoller::AddToInitialization();
}

}  // namespace Tavo::ToolKit
