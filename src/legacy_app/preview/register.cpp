/*
 * Passes the preview's types to RegisterTypes in a single call; another type that should be
 * registered along with them has to join this list.
 */
#include "legacy_app/preview/register.h"

#include "engine/core/type.h"
#include "legacy_app/preview/anim_to_pictures.h"
#include "legacy_app/preview/animation_scene_controller.h"
#include "legacy_app/preview/animation_scene_logic_controller.h"
#include "legacy_app/preview/bone_calculator.h"

namespace Tavo::Plimsy {

void RegisterLegacyPreview() {
    RegisterTypes<AnimationSceneController, AnimationSceneController_new, AnimationSceneLogicController, BoneCalculator,
                  AnimToPictures>();
}

}  // namespace Tavo::Plimsy
