/*
 * Registers the component's stored fields and runs the loop that ticks its star animation on every
 * third fixed step. A second call of PrepareToAnimation adds a loop beside the first, which makes
 * two ticks in three steps.
 */
#include "fireworks/animation/animation_session_entry_point.h"

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "fireworks/animation/fireworks_animation_systems.h"
#include "fireworks/stars/character_data_animator.h"

namespace Tavo::Plimsy {

void AnimationSessionEntryPoint::Describe(Type<AnimationSessionEntryPoint>& type) {
    using Self = AnimationSessionEntryPoint;
    type.Field("CharacterDataAnimator", &Self::characterDataAnimator)
        .Field("SpriteStar", &Self::spriteStar)
        .Field("ParticleSystemExplosion", &Self::particleSystemExplosion)
        .Field("ParticleSystemColors", &Self::particleSystemColors)
        .Field("ExplosionParent", &Self::explosionParent)
        .Field("ExplosionsOnLines", &Self::explosionsOnLines)
        .Field("ExplosionBeforeSpring", &Self::explosionBeforeSpring)
        .Field("CharacterAnimation", &Self::characterAnimation)
        .Field("Atmosphere", &Self::atmosphere)
        .Method("PrepareToAnimation", &Self::PrepareToAnimation);
}

Routine AnimationSessionEntryPoint::LocalLoop() {
    // At 50 fixed steps a second this gives between 16 and 17 ticks.
    constexpr int StepsPerTick = 3;
    while (true) {
        for (int step = 0; step < StepsPerTick; ++step) co_await FixedStep();
        // Looked up anew on each tick, so the animation may be set while the loop is already
        // running.
        if (playCharacterComponent) playCharacterComponent->Update();
    }
}

}  // namespace Tavo::Plimsy
