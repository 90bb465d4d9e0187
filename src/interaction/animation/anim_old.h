#pragma once

#include "engine/animation/clip_player.h"
#include "interaction/animation/anim_basic.h"

namespace Tavo::ToolKit {

/// An animation that is a clip of a clip player.
class AnimOld final : public AnimBasic {
public:
    /// A clip that the player lacks is loaded from "Animation/" or "Animations/" and added to it.
    AnimOld(const Ref<ClipPlayer>& animation, const std::string& animName);

    const Ref<ClipPlayer>& Animation() const { return animation; }
    const Ref<ClipState>& State() const { return state; }

    float Length() const override { return state->Length(); }
    Ref<AnimationClip> CurrentClip() const override { return state->Clip(); }
    /// True while the player plays any clip, not only this one.
    bool IsPlaying() const override { return animation && animation->IsPlaying(); }
    float Speed() const override { return state->Speed(); }
    void SetSpeed(float value) override { state->SetSpeed(value); }
    float NormalizedSpeed() const override { return state->NormalizedSpeed(); }
    void SetNormalizedSpeed(float value) override { state->SetNormalizedSpeed(value); }
    float Time() const override { return state->Time(); }
    void SetTime(float seconds) override { state->SetTime(seconds); }
    float NormalizedTime() const override { return state->NormalizedTime(); }
    void SetNormalizedTime(float value) override { state->SetNormalizedTime(value); }
    ClipWrap WrapMode() const override { return state->Wrap(); }
    void SetWrapMode(ClipWrap mode) override;

    void Play(float animSpeed, bool speedIsTime) override;
    void Stop() override { animation->Stop(animName); }
    void Update() override { animation->Sample(); }

private:
    Ref<ClipPlayer> animation;
    Ref<ClipState> state;
};

namespace AnimOldExtension {
/// Shows the clip's first pose and stops it there.
void ResetAnimation(AnimOld& animOld);
}  // namespace AnimOldExtension

}  // namespace Tavo::ToolKit
