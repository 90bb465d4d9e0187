/*
 * Makes the animation system's clip, graph, timeline and player types known to the type system in
 * one call.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/type.h"

namespace Tavo {

void RegisterAnimation() {
    RegisterTypes<AnimationClip, ClipPlayer, AnimatorGraph, Animator, Timeline, TimelinePlayer>();
}

}  // namespace Tavo
