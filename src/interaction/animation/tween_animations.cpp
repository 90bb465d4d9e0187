/*
 * Runs fades, turns and scalings as tweens that start when Play is called. Each Play sets up its
 * start state, creates one tween from the component's fields and hands it `done` to call on
 * completion.
 */
#include "interaction/animation/tween_animations.h"

#include "engine/animation/tween.h"
#include "engine/core/type.h"
#include "engine/ui/canvas.h"

namespace Tavo::ToolKit {

void CanvasGroupFadeTweenAnimation::Describe(Type<CanvasGroupFadeTweenAnimation>& type) {
    type.Base<AnimationComponent>()
        .Field("canvasGroup", &CanvasGroupFadeTweenAnimation::canvasGroup)
        .Field("targetValue", &CanvasGroupFadeTweenAnimation::targetValue)
        .Field("duration", &CanvasGroupFadeTweenAnimation::duration);
}

void CanvasGroupFadeTweenAnimation::Play(Action done) {
    // The group found here is kept for later plays. If the field is unset, the object must have
    // one, as it is dereferenced next.
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    Tweens::Fade(*canvasGroup, targetValue, duration).OnComplete(std::move(done));
}

void RotationTweenAnimation::Describe(Type<RotationTweenAnimation>& type) {
    type.Base<AnimationComponent>()
        .Field("targetValue", &RotationTweenAnimation::targetValue)
        .Field("duration", &RotationTweenAnimation::duration);
}

void RotationTweenAnimation::Play(Action done) {
    Tweens::Rotate(transform(), targetValue, duration).OnComplete(std::move(done));
}

void ScaleTweenAnimation::Describe(Type<ScaleTweenAnimation>& type) {
    type.Base<AnimationComponent>()
        .Field("useInitValue", &ScaleTweenAnimation::useInitValue)
        .Field("initValue", &ScaleTweenAnimation::initValue)
        .Field("targetValue", &ScaleTweenAnimation::targetValue)
        .Field("duration", &ScaleTweenAnimation::duration);
}

void ScaleTweenAnimation::Play(Action done) {
    // Must come before the tween is made, which starts from the scale the object has then.
    if (useInitValue) transform().SetLocalScale(initValue);
    // One number serves all three axes, so 1.5 becomes (1.5, 1.5, 1.5), even if `initValue` is
    // uneven.
    Tweens::Scale(transform(), Vector3(targetValue), duration).OnComplete(std::move(done));
}

}  // namespace Tavo::ToolKit
