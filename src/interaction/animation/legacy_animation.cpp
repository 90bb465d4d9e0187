/*
 * Starts a clip by its name on a clip player and hands the end of it back through a stored
 * callback. LegacyAnimation polls the player each frame, while LegacyAnimationWithKey waits for
 * the clip's event.
 */
#include "interaction/animation/legacy_animation.h"

#include "engine/core/type.h"

namespace Tavo::ToolKit {

void ClipAnimationComponent::Describe(Type<ClipAnimationComponent>& type) {
    type.Base<AnimationComponent>()
        .Field("animationClip", &ClipAnimationComponent::animationClip)
        .Field("legacyAnimation", &ClipAnimationComponent::legacyAnimation);
}

void ClipAnimationComponent::Play(Action done) {
    onDone = std::move(done);
    legacyAnimation->Play(animationClip->Name());
}

void ClipAnimationComponent::ReportDone() const {
    // A copy, because it may call Play.
    if (const Action done = onDone) done();
}

void LegacyAnimation::Play(Action done) {
    // Asked before the move below, which may leave `done` empty.
    const bool isAwaited = done != nullptr;
    ClipAnimationComponent::Play(std::move(done));
    isWait = isAwaited;
}

void LegacyAnimation::EachFrame() {
    if (!isWait || !legacyAnimation || legacyAnimation->IsPlaying()) return;
    // Cleared before reporting, because the callback may call Play, whose new wait would otherwise
    // be wiped out.
    isWait = false;
    ReportDone();
}

void LegacyAnimationWithKey::Describe(Type<LegacyAnimationWithKey>& type) {
    type.Base<ClipAnimationComponent>().Method("AnimationKeyExecuted", &LegacyAnimationWithKey::AnimationKeyExecuted);
}

}  // namespace Tavo::ToolKit
