/*
 * Registers the choose screen's data asset, controller, buttons and window with the type system in
 * one call.
 */
#include "app_flow/choose/register.h"

#include "app_flow/choose/choose_main_window.h"
#include "app_flow/choose/choose_module_controller.h"
#include "engine/core/type.h"

namespace Tavo::Plimsy {

void RegisterChoose() {
    RegisterTypes<ChooseModuleDataHolder, ChooseModuleController, ChooseButton, ChooseMainWindow>();
}

}  // namespace Tavo::Plimsy
