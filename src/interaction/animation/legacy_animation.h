#pragma once

#include "engine/animation/clip_player.h"
#include "interaction/animation/animation_component.h"

namespace Tavo::ToolKit {

/// Base of the animations that play one clip on a clip player.
class ClipAnimationComponent : public AnimationComponent {
public:
    static void Describe(Type<ClipAnimationComponent>& type);

    void Play(Action done) override;

protected:
    void ReportDone() const;

    Ref<AnimationClip> animationClip;
    Ref<ClipPlayer> legacyAnimation;

private:
    Action onDone;
};

/// Plays a clip, and reports when its player has fallen idle.
class LegacyAnimation : public ClipAnimationComponent {
public:
    void Play(Action done) override;

private:
    void EachFrame() override;

    bool isWait = false;
};

/// Plays a clip, and reports whenever an event of the clip says so.
class LegacyAnimationWithKey : public ClipAnimationComponent {
public:
    static void Describe(Type<LegacyAnimationWithKey>& type);

    void AnimationKeyExecuted() { ReportDone(); }
};

}  // namespace Tavo::ToolKit
