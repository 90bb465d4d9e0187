#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tavo {
class BoxCollider;
class ClipPlayer;
class Renderer;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// One character's settings for its show.
class SessionParameters : public Component {
public:
    static void Describe(Type<SessionParameters>& type);

    /// A tick counts as three fixed steps.
    static int ConvertSecondsToUpdateCount(float seconds);

    /// Plays the character's dance, which must end by setting `FireworksAnimatorSender::AnimationFinished`.
    Ref<ClipPlayer> Animation;
    /// Empty for the default clip.
    std::string CharacterAnimationName;
    /// What is switched off while the sky is dark.
    std::vector<Ref<SceneObject>> ObjectToDeactivate;
    std::vector<Ref<Renderer>> RenderersToDeactivate;
    /// The look: a template in FireworksModule/.
    std::string VisualPackageName;
    /// What the camera frames after the show, and during it.
    Ref<BoxCollider> CameraSizePatternIntro;
    Ref<BoxCollider> CameraSizePatternPlay;
    /// The range of a star's size, relative to its example.
    float MinExplosionScaleMultiplier = 1;
    float MaxExplosionScaleMultiplier = 1.3f;
    /// Seconds between puffs.
    float TimeBetweenParticles = 0.5f;
    int ExplosionsCountBeforeAnimation = 1;

    /// Runs when the last star has gone.
    Action AnimationFinishedAction;
};

}  // namespace Tavo::Plimsy
