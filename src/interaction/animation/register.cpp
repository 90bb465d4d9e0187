/*
 * Makes the components of the animation tools known to the type system, so that their described
 * fields and methods can be reached by name. A new component needs its header above and its place
 * in one of the lists.
 */
#include "interaction/animation/register.h"

#include "engine/core/type.h"
#include "interaction/animation/alpha_controller.h"
#include "interaction/animation/anim_clips_play_manager.h"
#include "interaction/animation/animation_group_component.h"
#include "interaction/animation/animation_system.h"
#include "interaction/animation/controller_reseter.h"
#include "interaction/animation/hierarchy_tools.h"
#include "interaction/animation/legacy_animation.h"
#include "interaction/animation/mesh_debugger.h"
#include "interaction/animation/tv_anim_replace_textures.h"
#include "interaction/animation/tween_animations.h"
#include "interaction/animation/ui_move_tween_animation.h"

namespace Tavo::ToolKit {

void RegisterAnimationTools() {
    // The shared base ClipAnimationComponent is not listed itself; a derived type names it in its
    // Describe.
    RegisterTypes<AnimationSystem, AnimationGroupComponent, LocalScaleSettings, CanvasGroupFadeTweenAnimation,
                  RotationTweenAnimation, ScaleTweenAnimation, UIMoveTweenAnimation, LegacyAnimation,
                  LegacyAnimationWithKey>();
    RegisterTypes<AnimClipsPlayManager, TvAnimReplaceTextures, TvAnimEventDecorator, AlphaController,
                  ControllerReseter>();
    // The developers' tools are registered in every run; Mesh_Debugger checks for development
    // itself before it draws.
    RegisterTypes<CopyObjectsInHierarhyTools, SceneObject_Rename, MeshHandler, Mesh_Debugger>();
}

}  // namespace Tavo::ToolKit
