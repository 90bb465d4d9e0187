#pragma once

#include "engine/scene/component.h"

namespace Tavo {
class ClipPlayer;
class ParticleSystem;
class Sprite;
}  // namespace Tavo

namespace Tavo::Plimsy {

class CharacterDataAnimator;
class PlayCharacterComponent;

/// Ticks a star animation on every third fixed step rather than every frame, for scenes that set one up by hand.
class AnimationSessionEntryPoint : public Component {
public:
    static void Describe(Type<AnimationSessionEntryPoint>& type);

    /// Starts a further loop of ticks; the first starts by itself.
    void PrepareToAnimation() { StartRoutine(LocalLoop()); }

    /// While it is unset, a tick does nothing.
    Ref<PlayCharacterComponent> playCharacterComponent;

private:
    void WhenStarted() override { PrepareToAnimation(); }
    Routine LocalLoop();

    // Stored with such scenes, for whoever sets the animation up.
    Ref<CharacterDataAnimator> characterDataAnimator;
    Ref<Sprite> spriteStar;
    Ref<ParticleSystem> particleSystemExplosion;
    Ref<ParticleSystem> particleSystemColors;
    Ref<Transform> explosionParent;
    Ref<ParticleSystem> explosionsOnLines;
    Ref<ParticleSystem> explosionBeforeSpring;
    Ref<ClipPlayer> characterAnimation;
    Ref<SceneObject> atmosphere;
};

}  // namespace Tavo::Plimsy
