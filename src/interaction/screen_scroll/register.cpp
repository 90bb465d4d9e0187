/*
 * Registers the scroll control, its holder and the base scenario as engine types.
 */
#include "interaction/screen_scroll/register.h"

#include "interaction/screen_scroll/screen_scroll_behaviour.h"

namespace Tavo::ToolKit {

void RegisterScreenScroll() { RegisterTypes<ScreenScrollBehaviour, ScreenHolder, BaseScreenAnimationScenario>(); }

}  // namespace Tavo::ToolKit
