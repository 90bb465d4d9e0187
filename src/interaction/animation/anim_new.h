#pragma once

#include "engine/animation/animator.h"
#include "interaction/animation/anim_basic.h"

namespace Tavo::ToolKit {

/// An animation that is a state of an animator. The name is not checked until it is played.
class AnimNew final : public AnimBasic {
public:
    AnimNew(const Ref<Animator>& animator, const std::string& animName);

    const Ref<Animator>& GetAnimator() const { return animator; }
    /// The state as last seen: by the constructor, `Play`, `IsPlaying` or `NormalizedTime`.
    const AnimatorStatus& Asi() const { return asi; }

    float Length() const override { return asi.length; }
    Ref<AnimationClip> CurrentClip() const override { return currentCurrentClip; }
    /// False after one play, even when the state loops.
    bool IsPlaying() const override;
    float Speed() const override { return animator->Speed(); }
    void SetSpeed(float value) override { animator->SetSpeed(value); }
    float NormalizedSpeed() const override { return Length() > 0 ? Speed() / Length() : Speed(); }
    void SetNormalizedSpeed(float value) override;
    float Time() const override;
    void SetTime(float seconds) override;
    float NormalizedTime() const override;
    void SetNormalizedTime(float value) override { animator->PlayHashed(asi.pathHash, value); }
    /// The animator's own playback does not depend on it.
    ClipWrap WrapMode() const override { return currentCurrentClip ? currentCurrentClip->Wrap() : currentWrapMode; }
    void SetWrapMode(ClipWrap mode) override;

    void Play(float animSpeed, bool speedIsTime) override;
    /// Freezes the pose.
    void Stop() override { animator->SetSpeed(0); }
    void Update() override { animator->Advance(0); }

private:
    void RefreshAsi() const;
    void FindClip();
    bool TryStart();

    Ref<Animator> animator;
    mutable AnimatorStatus asi;
    int hash = 0;
    Ref<AnimationClip> currentCurrentClip;
    ClipWrap currentWrapMode = ClipWrap::Default;
};

}  // namespace Tavo::ToolKit
