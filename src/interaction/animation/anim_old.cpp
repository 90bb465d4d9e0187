/*
 * Plays one named state of a clip player, adding the clip from resources if the player lacks it.
 * The constructor settles the name and the state, and the other methods rely on that state being
 * set.
 */
#include "interaction/animation/anim_old.h"

#include "engine/assets/resources.h"

namespace Tavo::ToolKit {
namespace {

std::string PlayingName(const ClipPlayer& player) {
    for (const Ref<ClipState>& state : player.States()) {
        if (state->Enabled()) return state->Name();
    }
    // With no enabled state the name stays empty, and `AnimBasic::Create` then returns nothing.
    return {};
}

Ref<AnimationClip> LoadClip(const std::string& name) {
    const auto clip = Resources::Load<AnimationClip>("Animation/" + name);
    return clip ? clip : Resources::Load<AnimationClip>("Animations/" + name);
}

}  // namespace

AnimOld::AnimOld(const Ref<ClipPlayer>& animation, const std::string& name)
    : AnimBasic(animation, name), animation(animation) {
    if (animName.empty()) animName = PlayingName(*animation);
    if (animName.empty()) return;
    if (!animation->State(animName)) animation->AddClip(LoadClip(animName), animName);
    // Looked up again because the clip may just have been added; if there is still no state, the
    // cleared name reports the failure.
    state = animation->State(animName);
    if (!state) animName.clear();
}

void AnimOld::SetWrapMode(ClipWrap mode) {
    const float time = WrapAnimTime();
    state->SetWrap(mode);
    SetTime(time);
}

void AnimOld::Play(float animSpeed, bool speedIsTime) {
    // Speed and start time can be set before playing, because the state already knows its length.
    ApplyPlaySpeed(animSpeed, speedIsTime);
    animation->Play(animName);
}

void AnimOldExtension::ResetAnimation(AnimOld& animOld) {
    animOld.SetTime(0);
    animOld.Update();
    animOld.State()->SetEnabled(false);
}

}  // namespace Tavo::ToolKit
