/*
 * Chooses which kind of facade serves an object, and holds the time and speed arithmetic that both
 * kinds share. The kinds supply length, time and wrap mode through virtual methods, on which the
 * shared methods build.
 */
#include "interaction/animation/anim_basic.h"

#include <limits>

#include "engine/core/application.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "interaction/animation/anim_new.h"
#include "interaction/animation/anim_old.h"

namespace Tavo::ToolKit {

Ref<AnimBasic> AnimBasic::Create(const Ref<SceneObject>& obj, const std::string& animName) {
    if (!obj) {
        EngineLog::Error("Attempt to get \"" + animName + "\" animation state of null object");
        return nullptr;
    }
    Ref<AnimBasic> anim;
    if (const auto player = obj->GetComponent<ClipPlayer>()) {
        anim = New<AnimOld>(player, animName);
    } else if (const auto animator = obj->GetComponent<Animator>()) {
        anim = New<AnimNew>(animator, animName);
    } else if (Application::IsDevelopment()) {
        EngineLog::Error(Format("anim {0}: object {1} has no Animation or Animator component!", animName, obj->Name()));
    }
    // An empty name is how a constructor reports that it found nothing. `AnimOld` clears its name
    // when the player has no such state, while `AnimNew` keeps an unknown name, so that one passes
    // here.
    return anim && !anim->AnimName().empty() ? anim : nullptr;
}

float AnimBasic::WrapAnimTime() const {
    ClipWrap mode = WrapMode();
    if (mode == ClipWrap::Default && CurrentClip()) mode = CurrentClip()->Wrap();
    const float time = Time();
    return WrapTime(time, Length(), mode);
}

void AnimBasic::ApplyPlaySpeed(float animSpeed, bool speedIsTime) {
    // A duration of zero arrives as infinitely many plays a second.
    constexpr float Fastest = std::numeric_limits<float>::max();
    // Half a second for a 2 second clip arrives as 2 plays per second and becomes speed 4. Without
    // a length the value is used as a plain speed.
    const float speed = Clamp(speedIsTime && Length() > 0 ? animSpeed * Length() : animSpeed, -Fastest, Fastest);
    SetSpeed(speed);
    // Running backwards from time 0 would leave nothing to play.
    if (speed < 0) SetTime(Length());
}

}  // namespace Tavo::ToolKit
