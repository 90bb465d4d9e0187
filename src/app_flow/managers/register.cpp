/*
 * Defines the banner layer's name and number, which the banner camera and rating managers look up
 * by name, and registers the components of this folder.
 */
#include "app_flow/managers/register.h"

#include "app_flow/managers/banner_camera_manager.h"
#include "app_flow/managers/game_input_system.h"
#include "engine/core/type.h"
#include "engine/scene/layer_names.h"

namespace Tavo::Plimsy {

void RegisterManagers() {
    Layers::Define(BannerCameraManager::BannerLayer, BannerCameraManager::BannerLayerNumber);
    RegisterTypes<BannerCameraManager, BannerCameraObject, GameInputSystem>();
}

}  // namespace Tavo::Plimsy
