/*
 * Plays and resets the selection animation of what a tile shows. A category sets a trigger on its
 * animator, while a character starts an animation with sound and keeps the returned handle,
 * through which a later reset finds it. When the animator or animation object is unset, both do
 * nothing, except that the category logs it.
 */
#include "app_flow/gallery/tiles/tile_content.h"

#include "engine/animation/animator.h"
#include "interaction/animation/anim.h"
#include "interaction/animation/anim_old.h"

namespace Tavo::Plimsy {
namespace {

constexpr const char* SelectTrigger = "Select";
constexpr float SelectSoundVolume = 0.5f;

}  // namespace

void AnimateCategoryObject::Describe(Type<AnimateCategoryObject>& type) {
    type.Field("animator", &AnimateCategoryObject::animator);
}

void AnimateCategoryObject::PlayAnimation() {
    if (!animator) return EngineLog::Info("AnimateCategoryObject.PlayAnimation(): No animator available for " + Name());
    animator->SetTrigger(SelectTrigger);
}

void AnimateCategoryObject::ResetAnimation() {
    if (!animator)
        return EngineLog::Info("AnimateCategoryObject.ResetAnimation(): No animator available for " + Name());
    animator->ResetTrigger(SelectTrigger);
}

void AnimateCharacterObject::Describe(Type<AnimateCharacterObject>& type) {
    type.Field("selectAnimationObject", &AnimateCharacterObject::selectAnimationObject)
        .Field("selectAnimationKey", &AnimateCharacterObject::selectAnimationKey);
}

void AnimateCharacterObject::PlayAnimation() {
    if (!selectAnimationObject) return;
    // Each call replaces the handle, so ResetAnimation can reach only the animation started last.
    currentAnimation =
        Anim::PlayWithSound(selectAnimationObject, selectAnimationKey, {.soundVolume = SelectSoundVolume});
}

void AnimateCharacterObject::ResetAnimation() {
    // The clip is unset before the first play and for an animation of another kind; then, as for a
    // clip that has ended, there is nothing to reset.
    const Ref<AnimOld> clip = currentAnimation.As<AnimOld>();
    if (clip && clip->IsPlaying()) AnimOldExtension::ResetAnimation(*clip);
}

}  // namespace Tavo::Plimsy
