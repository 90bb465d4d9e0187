/*
 * Registers the tap handler, both logo controllers and the splash screen's wait as engine types.
 */
#include "legacy_app/logo/register.h"

#include "engine/core/type.h"
#include "legacy_app/logo/logo_controllers.h"
#include "legacy_app/logo/logo_tap.h"

namespace Tavo::Plimsy {

void RegisterLegacyLogo() { RegisterTypes<LogoTap, VornLogoController, ZuvoLogoController, WaitForSplashScreen>(); }

}  // namespace Tavo::Plimsy
