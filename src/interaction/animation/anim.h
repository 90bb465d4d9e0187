#pragma once

#include <optional>
#include <string>

#include "interaction/animation/anim_basic.h"

namespace Tavo::ToolKit {

class Sound;

/// How an animation and its sound are played.
struct AnimOptions {
    /// With `speedIsTime` it is the duration in seconds.
    float animSpeed = 1;
    bool speedIsTime = false;
    ClipWrap wrapMode = ClipWrap::Default;
    float soundVolume = 1;
    /// Of the animation only.
    std::optional<float> timeStart{};
    /// Stretches the sound to last as long as one play.
    bool alignSound = true;
};

/// Plays animations by name.
namespace Anim {

/// Plays the animation with the sound of the same name, if there is one. Unset when there is no such animation.
Ref<AnimBasic> PlayWithSound(const Ref<SceneObject>& obj, const std::string& animName, const AnimOptions& options = {});
/// The same, also giving the started sound.
Ref<AnimBasic> PlayWithSound(Ref<Sound>& sound, const Ref<SceneObject>& obj, const std::string& animName,
                             const AnimOptions& options = {});

/// Moves the animation to a time, and shows the pose at once.
void SetAnimTime(const Ref<SceneObject>& obj, const std::string& animName, float time, bool isNormalized = true);

}  // namespace Anim
}  // namespace Tavo::ToolKit
