#pragma once

#include <string>

#include "fireworks/animation/animation_element.h"

namespace Tavo {
class ClipPlayer;
class ParticleSystem;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Lets stars shrink while they lie in a hide polygon, and grow back outside.
class HideStarsJob {
public:
    explicit HideStarsJob(AnimationElements elements) : animationElements(std::move(elements)) {}

    void Activate() { active = true; }
    void Update();

private:
    AnimationElements animationElements;
    bool active = false;
};

/// Starts the character's clip, and keeps the stars on the character.
class MoveStarsByCharacterAnimationJob {
public:
    /// The player may be unset; an empty name means its default clip.
    MoveStarsByCharacterAnimationJob(AnimationElements elements, Ref<ClipPlayer> characterAnimation,
                                     std::string animationName);

    void Activate();
    void Update();
    /// The points' world positions become the stars' local ones, so that the stars' parent can add a motion of its own.
    void SyncStarsWithPositions();

private:
    AnimationElements animationElements;
    Ref<ClipPlayer> characterAnimation;
    std::string animationName;
    bool active = false;
};

/// Puts a puff at a random star of each element in turn, every `timePause` ticks.
class PlayParticlesByStarsJob {
public:
    PlayParticlesByStarsJob(AnimationElements elements, Ref<ParticleSystem> particleSource, int timePause,
                            int countOfExplosions);

    void Activate() { active = true; }
    /// One tick of endless puffs, active or not.
    void UpdateWithoutCounter();
    /// One tick of the counted puffs, while active.
    void Update();
    /// The same, active or not.
    void Play();
    bool Finished() const { return countOfExplosions <= 0 && localTimer <= 0; }

    void UpdateAnimationElementOrder();
    void SpawnParticle();

private:
    AnimationElements elementsToAnimation;
    Ref<ParticleSystem> particleSource;
    int timePause;
    int countOfExplosions;
    /// The element that got the last puff.
    std::size_t animationElementOrder = 0;
    int localTimer = 0;
    bool active = false;
};

}  // namespace Tavo::Plimsy
