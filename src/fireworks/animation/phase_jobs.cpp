/*
 * Holds the jobs that run during a show: one eases stars out of sight inside hide polygons, one
 * moves them with the character, and one lets off particle puffs at random stars. They work on the
 * shared elements, reading the flags and writing factors or positions, and rely on being called
 * once a tick.
 */
#include "fireworks/animation/phase_jobs.h"

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/instantiate.h"
#include "fireworks/tools/animation_tools.h"

namespace Tavo::Plimsy {

void HideStarsJob::Update() {
    constexpr float HideSpeed = 0.12f;
    if (!active) return;
    for (const Ref<AnimationElement>& element : animationElements) {
        for (int i = 0; i < element->StarCount(); ++i) {
            float& factor = element->ElementDynamicScaleMultiplier[i];
            // Closes 12 percent of the gap each tick: a hidden star goes from 1 to 0.88 to about
            // 0.77, and one that comes out again grows back the same way.
            factor = Lerp(factor, element->DeactivatedStars[i] ? 0 : 1, HideSpeed);
        }
    }
}

MoveStarsByCharacterAnimationJob::MoveStarsByCharacterAnimationJob(AnimationElements elements,
                                                                   Ref<ClipPlayer> characterAnimation,
                                                                   std::string animationName)
    : animationElements(std::move(elements)),
      characterAnimation(std::move(characterAnimation)),
      animationName(std::move(animationName)) {}

void MoveStarsByCharacterAnimationJob::Activate() {
    active = true;
    // Without a clip player the job is still active, and the stars follow the points as they are.
    if (characterAnimation)
        animationName.empty() ? characterAnimation->Play() : characterAnimation->Play(animationName);
}

void MoveStarsByCharacterAnimationJob::Update() {
    if (active) SyncStarsWithPositions();
}

void MoveStarsByCharacterAnimationJob::SyncStarsWithPositions() {
    for (const Ref<AnimationElement>& element : animationElements) {
        const std::vector<Vector3>& points = element->StarData->GetCurrentPoints();
        for (int i = 0; i < element->StarCount(); ++i) {
            Transform& star = *element->Stars[i];
            // Takes x and y from the point and keeps the star's own depth. Used stars are left
            // where they are. A list with fewer points than stars makes `at` throw.
            if (!element->UsedStars[i]) star.SetLocalPosition({Vector2(points.at(i)), star.LocalPosition().z});
        }
    }
}

PlayParticlesByStarsJob::PlayParticlesByStarsJob(AnimationElements elements, Ref<ParticleSystem> particleSource,
                                                 int timePause, int countOfExplosions)
    : elementsToAnimation(std::move(elements)),
      particleSource(std::move(particleSource)),
      timePause(timePause),
      countOfExplosions(countOfExplosions) {}

void PlayParticlesByStarsJob::UpdateWithoutCounter() {
    if (localTimer <= 0) {
        localTimer = timePause;
        SpawnParticle();
    }
    // Counts the spawning call as well, so a pause of 3 spawns on every third call. A pause of 0
    // spawns on each call.
    if (localTimer > 0) --localTimer;
}

void PlayParticlesByStarsJob::Update() {
    if (active) Play();
}

void PlayParticlesByStarsJob::Play() {
    if (Finished()) return;
    // Uses the same test as UpdateWithoutCounter and must come before it, since that call reloads
    // the timer.
    if (localTimer <= 0) --countOfExplosions;
    UpdateWithoutCounter();
}

void PlayParticlesByStarsJob::UpdateAnimationElementOrder() {
    // Goes round the elements: with three of them, 2 is followed by 0.
    if (++animationElementOrder >= elementsToAnimation.size()) animationElementOrder = 0;
}

void PlayParticlesByStarsJob::SpawnParticle() {
    if (elementsToAnimation.empty() || !particleSource) return;
    UpdateAnimationElementOrder();
    const AnimationElement& element = *elementsToAnimation[animationElementOrder];
    // The turn has already moved on, so an element without stars costs one puff and the next spawn
    // tries its neighbour.
    if (element.Stars.empty()) return;

    const Transform& star = *element.Stars[Random::Range(0, element.StarCount())];
    const Ref<ParticleSystem> puff = Instantiate(particleSource, particleSource->transform().Parent());
    AnimationTools::ShowStarPicture(*puff, star, element.Group);
    // A local position is copied, so the puff meets the star when both lie under the same parent.
    puff->transform().SetLocalPosition(star.LocalPosition());
    puff->Play();
}

}  // namespace Tavo::Plimsy
