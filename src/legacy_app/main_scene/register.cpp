/*
 * Registers the main scene's component types with the engine in one call; a type left off the list
 * is not registered here.
 */
#include "legacy_app/main_scene/register.h"

#include "engine/core/type.h"
#include "legacy_app/main_scene/choosen_ui_controller.h"
#include "legacy_app/main_scene/drawing_ui_controller.h"
#include "legacy_app/main_scene/main_scene_manager.h"

namespace Tavo::Plimsy {

void RegisterLegacyMainScene() {
    RegisterTypes<MainSceneManager, DrawingUIController, ChoosenUIController, ChooseBtnsAnimationsController>();
}

}  // namespace Tavo::Plimsy
