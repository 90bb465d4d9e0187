/*
 * Binds the choose screen's templates and camera colour to content, and copies them from the asset
 * into the run-time entity.
 */
#include "app_flow/choose/choose_model.h"

#include "app_flow/choose/choose_module_controller.h"
#include "app_flow/managers/game_input_system.h"
#include "engine/core/type.h"

namespace Tavo::Plimsy {

void ChooseModuleDataHolder::Describe(Type<ChooseModuleDataHolder>& type) {
    type.Field("chooseModule", &ChooseModuleDataHolder::chooseModule)
        .Field("gameInputSystem", &ChooseModuleDataHolder::gameInputSystem)
        .Field("cameraColor", &ChooseModuleDataHolder::cameraColor);
}

// The members are const, so a field changed in the holder afterwards does not show in the entity.
ChooseModuleEntity::ChooseModuleEntity(const Ref<ChooseModuleDataHolder>& holder)
    : ChooseModule(holder->chooseModule), GameInputSystem(holder->gameInputSystem), CameraColor(holder->cameraColor) {}

}  // namespace Tavo::Plimsy
