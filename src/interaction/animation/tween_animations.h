#pragma once

#include "interaction/animation/animation_component.h"

namespace Tavo {
class CanvasGroup;
}

namespace Tavo::ToolKit {

/// Fades a canvas group, by default its own object's, from its present alpha.
class CanvasGroupFadeTweenAnimation : public AnimationComponent {
public:
    static void Describe(Type<CanvasGroupFadeTweenAnimation>& type);

    void Play(Action done) override;

private:
    Ref<CanvasGroup> canvasGroup;
    float targetValue = 0;
    float duration = 0;
};

/// Turns its object the shortest way to angles in the world.
class RotationTweenAnimation : public AnimationComponent {
public:
    static void Describe(Type<RotationTweenAnimation>& type);

    void Play(Action done) override;

private:
    Vector3 targetValue{0};
    float duration = 0;
};

/// Scales its object evenly, from its present scale or from a given one.
class ScaleTweenAnimation : public AnimationComponent {
public:
    static void Describe(Type<ScaleTweenAnimation>& type);

    void Play(Action done) override;

private:
    bool useInitValue = false;
    Vector3 initValue{0};
    float targetValue = 0;
    float duration = 0;
};

}  // namespace Tavo::ToolKit
