/*
 * Passes the safe area control and the small scene helpers to the engine's type registration in
 * one call.
 */
#include "interaction/helpers/register.h"

#include "interaction/helpers/safe_area_control.h"
#include "interaction/helpers/small_components.h"

namespace Tavo::ToolKit {

void RegisterUiHelpers() {
    RegisterTypes<SafeAreaControl, PlatformObjectActive, DisableWhenFinish, CanvasToCameraLinker>();
}

}  // namespace Tavo::ToolKit
