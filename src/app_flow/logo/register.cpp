/*
 * Registers the logo's data holder and controller with the engine's type system.
 */
#include "app_flow/logo/register.h"

#include "app_flow/logo/logo_module_controller.h"
#include "engine/core/type.h"

namespace Tavo::Plimsy {

void RegisterLogo() { RegisterTypes<LogoModuleDataHolder, LogoModuleController>(); }

}  // namespace Tavo::Plimsy
