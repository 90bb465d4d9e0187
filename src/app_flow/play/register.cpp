/*
 * Hands the play screen's assets, controller, window and fireworks show to the type registry in
 * one call to RegisterTypes.
 */
#include "app_flow/play/register.h"

#include "app_flow/play/play_main_window.h"
#include "app_flow/play/play_module_controller.h"
#include "app_flow/play/play_module_data.h"
#include "app_flow/play/playable_fireworks.h"

namespace Tavo::Plimsy {

void RegisterPlay() {
    RegisterTypes<PlayModuleDataHolder, PlayModuleButtonDataHolder, PlayModuleController, PlayMainWindow,
                  PlayableFireworks>();
}

}  // namespace Tavo::Plimsy
