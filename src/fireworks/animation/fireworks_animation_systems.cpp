/*
 * Runs a show as a state machine. PrepareJobs makes the stars once; RebuildNewJobs and then Blow
 * begin a show, and Update takes it on from there. The explosion leads through a one-tick fly
 * phase to the character animation, which lasts until the hide event; the final phase then fades
 * the stars and reports the end. The phases talk to each other through the lists of the shared
 * elements.
 */
#include "fireworks/animation/fireworks_animation_systems.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "fireworks/animation/animation_jobs_creator.h"
#include "fireworks/authored/session_parameters.h"
#include "fireworks/authored/visual_package.h"
#include "fireworks/stars/character_data_animator.h"

namespace Tavo::Plimsy {

FireworksAnimationSystems::FireworksAnimationSystems(const Ref<CharacterDataAnimator>& characterDataAnimator,
                                                     ShowEvent& playHide)
    : characterDataAnimator(characterDataAnimator) {
    for (const GroupStarData& group : characterDataAnimator->outputData.groups) BuildGroupObjects(group);
    // Just sets the state, whatever the phase; the next Update does the work. A hide during the
    // explosion therefore skips the character animation.
    playHide.Subscribe(this, [this](const Component&) { state = State::BeginFinalAnimation; });
}

void FireworksAnimationSystems::BuildGroupObjects(const GroupStarData& groupStarData) {
    constexpr float UnsetMultiplier = 0.00001f;
    // The layer restarts at 0 for each group, so three parts of a group appear 0, 1 and 2 ticks
    // late, in step with the same places in other groups.
    for (int layer = 0; const Ref<ObjectStarData>& part : groupStarData.objects) {
        // A part whose multiplier is zero or negative counts as unset and gets 1; 0.5 stays 0.5.
        const float multiplier = part->StarScaleMultiplier > UnsetMultiplier ? part->StarScaleMultiplier : 1;
        animationElements.push_back(New<AnimationElement>(part, part->starIndex, multiplier, layer++));
    }
}

void FireworksAnimationSystems::PrepareJobs(const Ref<VisualPackage>& look, const Ref<SessionParameters>& parameters,
                                            const Ref<Transform>& container) {
    visualPackage = look;
    sessionParameters = parameters;
    characterContainer = container;
    // Kept because the container's clip may move it during a show; RebuildNewJobs puts this pose
    // back.
    defaultContainerPosition = container->LocalPosition();
    defaultContainerScale = container->LocalScale();
    AnimationJobsCreator::BuildVisualStarsPart(animationElements, *look, *parameters);
}

void FireworksAnimationSystems::RebuildNewJobs() {
    using namespace AnimationJobsCreator;
    jobs = Jobs{BuildCharacterAnimationJob(animationElements, *sessionParameters),
                BuildParticlesInAnimationJob(*visualPackage, *sessionParameters, animationElements),
                BuildFinalAnimationJob(*visualPackage, animationElements, *sessionParameters),
                BuildFlickerJob(animationElements)};
    for (const Ref<AnimationElement>& element : animationElements) element->RebuildInnerJobs();
    characterContainer->SetLocalPosition(defaultContainerPosition);
    characterContainer->SetLocalScale(defaultContainerScale);
}

void FireworksAnimationSystems::Blow() {
    for (const Ref<AnimationElement>& element : animationElements) element->Blow();
    state = State::ExplosionAnimation;
    visualPackage->PlayEnvironmentParticles();
    // Throws std::bad_optional_access if RebuildNewJobs has not run.
    jobs.value().hideStarsJob.Activate();
}

void FireworksAnimationSystems::Update() {
    if (!jobs || !characterDataAnimator) return;
    // The phase goes first, so that the elements test this tick's star positions against the hide
    // polygons. The hide job goes last: a newly hidden star has its factor lowered now and shows
    // it in the next tick's size.
    ProcessState();
    for (const Ref<AnimationElement>& element : animationElements) element->Update();
    jobs->hideStarsJob.Update();
}

void FireworksAnimationSystems::ProcessState() {
    switch (state) {
        case State::ExplosionAnimation: return ProcessExplosionAnimation();
        case State::FlyAnimation: return ProcessFlyAnimation();
        case State::CharacterAnimation: return ProcessCharacterAnimation();
        case State::BeginFinalAnimation: return ProcessBeginFinalAnimation();
        case State::FinalAnimation: return ProcessFinalAnimation();
        case State::WaitForFinish: return ProcessFinishSignal();
        case State::Finished: return;
    }
}

void FireworksAnimationSystems::ProcessExplosionAnimation() {
    // Parts without stars count as ready, and with no parts at all the show moves on at once.
    if (!std::ranges::all_of(animationElements, &AnimationElement::ReadyToCameraMove)) return;
    if (const auto containerAnimation = characterContainer->GetComponent<ClipPlayer>()) containerAnimation->Play();
    state = State::FlyAnimation;
    for (const Ref<AnimationElement>& element : animationElements) {
        // Draws 0 to 99, so 96 to 99 pass: about 4 stars in 100. The big twinkle shows on those
        // that are in the ordinary flicker layer too.
        for (int i = 0; i < element->StarCount(); ++i) element->ActiveInBigFlickerLayer[i] = Random::Range(0, 100) > 95;
    }
}

void FireworksAnimationSystems::ProcessFlyAnimation() {
    jobs->syncStarsCharacterAnimationJob.Activate();
    jobs->playParticlesByStarsJob.Activate();
    // The stars first follow the character on the next tick.
    state = State::CharacterAnimation;
}

void FireworksAnimationSystems::ProcessCharacterAnimation() {
    // This phase does not end by itself; it waits for the hide event.
    jobs->syncStarsCharacterAnimationJob.Update();
    jobs->playParticlesByStarsJob.UpdateWithoutCounter();
}

void FireworksAnimationSystems::ProcessBeginFinalAnimation() {
    jobs->finalFlyAnimationJob->Activate();
    // Moves the stars one last time. The final phase does not sync them, so they fade at these
    // local positions.
    jobs->syncStarsCharacterAnimationJob.Update();
    state = State::FinalAnimation;
}

void FireworksAnimationSystems::ProcessFinalAnimation() {
    jobs->finalFlyAnimationJob->Update();
    jobs->playParticlesByStarsJob.UpdateWithoutCounter();
    if (jobs->finalFlyAnimationJob->Finished()) state = State::WaitForFinish;
}

void FireworksAnimationSystems::ProcessFinishSignal() {
    // Set before the call, so that an action which starts a new show does not have its state
    // overwritten.
    state = State::Finished;
    if (const Action finished = sessionParameters->AnimationFinishedAction) finished();
}

void PlayCharacterComponent::SetupElements(const Ref<VisualPackage>& visualPackage, const Ref<Transform>& container,
                                           const Ref<SessionParameters>& sessionParameters) {
    // Star copies are made beside their examples, so the examples must be in the container before
    // PrepareJobs copies them.
    visualPackage->UnpackElementsToParent(container);
    fireworksAnimationSystems.PrepareJobs(visualPackage, sessionParameters, container);
}

void PlayCharacterComponent::InvokePlay() {
    // Has to precede Blow: it resets the show jobs that Blow activates.
    fireworksAnimationSystems.RebuildNewJobs();
    fireworksAnimationSystems.Blow();
}

}  // namespace Tavo::Plimsy
