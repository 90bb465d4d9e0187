/*
 * Starts an animation together with the sound of the same name, and moves an animation to a given
 * time. Both paths get their animation from `AnimBasic::Create`, and when that returns nothing
 * they end before any playback is touched.
 */
#include "interaction/animation/anim.h"

#include "interaction/audio/audio.h"

namespace Tavo::ToolKit {
namespace {

/// The seconds that one play takes; negative for one that runs backwards.
float PlayTime(const AnimBasic& anim, const AnimOptions& options) {
    if (options.speedIsTime) return options.animSpeed;
    // A clip of 3 seconds at speed 1.5 takes 2 seconds, and at speed -1.5 it takes -2. An empty
    // clip takes 0 whatever the speed, which also avoids dividing 0 by 0.
    return anim.Length() > 0 ? anim.Length() / options.animSpeed : 0;
}

}  // namespace

Ref<AnimBasic> Anim::PlayWithSound(const Ref<SceneObject>& obj, const std::string& animName,
                                   const AnimOptions& options) {
    Ref<Sound> unused;
    return PlayWithSound(unused, obj, animName, options);
}

Ref<AnimBasic> Anim::PlayWithSound(Ref<Sound>& sound, const Ref<SceneObject>& obj, const std::string& animName,
                                   const AnimOptions& options) {
    // Cleared first, so that a reference the caller uses again does not keep its former sound when
    // the animation is missing.
    sound = nullptr;
    const Ref<AnimBasic> anim = AnimBasic::Create(obj, animName);
    if (!anim) return nullptr;

    anim->SetEnabled(true);
    anim->SetWrapMode(options.wrapMode);
    // `Play` wants plays per second where the options hold a duration, so 0.5 seconds is passed as
    // 2.
    anim->Play(options.speedIsTime ? 1 / options.animSpeed : options.animSpeed, options.speedIsTime);
    // Has to follow `Play`, which moves the time to the end for a negative speed and would
    // overwrite an earlier setting.
    if (options.timeStart) anim->SetTime(*options.timeStart);
    sound = Audio::PlaySound(std::string_view(animName), options.soundVolume,
                             options.alignSound ? PlayTime(*anim, options) : 1, options.alignSound,
                             options.wrapMode == ClipWrap::Loop);
    return anim;
}

void Anim::SetAnimTime(const Ref<SceneObject>& obj, const std::string& animName, float time, bool isNormalized) {
    const Ref<AnimBasic> anim = AnimBasic::Create(obj, animName);
    if (!anim) return;
    isNormalized ? anim->SetNormalizedTime(time) : anim->SetTime(time);
    anim->Update();
}

}  // namespace Tavo::ToolKit
