/*
 * Plays one animator state, recognised by the hash of its path. Length and time come from `asi`, a
 * cached status that has to be refreshed before it is read, while the clip is looked up separately
 * and serves for its wrap mode.
 */
#include "interaction/animation/anim_new.h"

#include "engine/core/application.h"
#include "engine/core/engine_log.h"

namespace Tavo::ToolKit {

AnimNew::AnimNew(const Ref<Animator>& animator, const std::string& name)
    : AnimBasic(animator, name), animator(animator) {
    if (const Ref<AnimationClip> playing = animator->Current().clip; playing && animName.empty()) {
        animName = playing->Name();
    }
    hash = Animator::Hash(std::string(Animator::PathPrefix) + animName);
    RefreshAsi();
    FindClip();
    if (currentCurrentClip) currentWrapMode = currentCurrentClip->Wrap();
}

void AnimNew::RefreshAsi() const {
    asi = animator->Current();
    // During a transition the wanted state may be the next one. If neither matches, `asi` still
    // holds the next state, so `IsPlaying` compares the hash again.
    if (asi.pathHash != hash) asi = animator->Next();
}

void AnimNew::FindClip() {
    currentCurrentClip = animator->Current().clip;
    if (!currentCurrentClip || currentCurrentClip->Name() != animName) currentCurrentClip = animator->Next().clip;
}

bool AnimNew::IsPlaying() const {
    if (!animator) return false;
    RefreshAsi();
    return asi.pathHash == hash && (Speed() >= 0 ? asi.normalizedTime < 1 : asi.normalizedTime > 0);
}

void AnimNew::SetNormalizedSpeed(float value) {
    if (Length() > 0) SetSpeed(Length() * value);
}

float AnimNew::NormalizedTime() const {
    RefreshAsi();
    return asi.normalizedTime;
}

float AnimNew::Time() const {
    // Read in a statement of its own because it refreshes `asi`, from which `Length` is taken;
    // within one expression the order of the two calls would be open.
    const float plays = NormalizedTime();
    return plays * Length();
}

void AnimNew::SetTime(float seconds) {
    if (Length() > 0) SetNormalizedTime(seconds / Length());
}

void AnimNew::SetWrapMode(ClipWrap mode) {
    if (currentCurrentClip) {
        // Folded before the change, since `WrapAnimTime` reads the mode that `SetWrap` replaces.
        const float time = WrapAnimTime();
        currentCurrentClip->SetWrap(mode);
        SetTime(time);
    }
    currentWrapMode = mode;
}

bool AnimNew::TryStart() {
    try {
        animator->Play(animName);
        // Advancing by no time lets the animator take up the state, so that the status and clip
        // can be read right after.
        animator->Advance(0);
        return true;
    } catch (const std::exception&) {
        if (Application::IsDevelopment() && animator) {
            EngineLog::Error("Animation state '" + animName + "' not found (object: '" + animator->Name() + "')");
        }
        return false;
    }
}

void AnimNew::Play(float animSpeed, bool speedIsTime) {
    if (!TryStart()) return;
    RefreshAsi();
    FindClip();
    // The clip may be found only now that the state plays, so the remembered mode is applied to it
    // here. The speed comes last, as it depends on the refreshed length.
    SetWrapMode(currentWrapMode);
    ApplyPlaySpeed(animSpeed, speedIsTime);
}

}  // namespace Tavo::ToolKit
