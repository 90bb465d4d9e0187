/*
 * Registers the fireworks pop-up's only component with the type system.
 */
#include "app_flow/firework_pop_up/register.h"

#include "app_flow/firework_pop_up/firework_pop_up_menu.h"

namespace Tavo::Plimsy {

void RegisterFireworkPopUp() { RegisterTypes<FireworkPopUpMenu>(); }

}  // namespace Tavo::Plimsy
