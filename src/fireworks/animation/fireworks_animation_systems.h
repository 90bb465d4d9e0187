#pragma once

#include <memory>
#include <optional>

#include "fireworks/animation/final_hide_animation_job.h"
#include "fireworks/animation/phase_jobs.h"
#include "fireworks/tools/show_contracts.h"

namespace Tavo::Plimsy {

class CharacterDataAnimator;
class VisualPackage;

/// Takes a character's stars through the phases of a show, one tick a frame.
class FireworksAnimationSystems : public Tracked {
public:
    enum class State {
        ExplosionAnimation,
        FlyAnimation,
        CharacterAnimation,
        BeginFinalAnimation,
        FinalAnimation,
        WaitForFinish,
        Finished
    };

    /// The final phase begins whenever `playHide` is raised.
    FireworksAnimationSystems(const Ref<CharacterDataAnimator>& characterDataAnimator, ShowEvent& playHide);

    /// Makes the star objects, once for all shows. They lie in `container`.
    void PrepareJobs(const Ref<VisualPackage>& look, const Ref<SessionParameters>& parameters,
                     const Ref<Transform>& container);
    /// Forgets the last show.
    void RebuildNewJobs();
    /// Starts a show with the rebuilt jobs.
    void Blow();
    /// Does nothing before the first show, and once the character is gone.
    void Update();

    State GetState() const { return state; }
    const AnimationElements& Elements() const { return animationElements; }

private:
    /// Made anew for every show.
    struct Jobs {
        MoveStarsByCharacterAnimationJob syncStarsCharacterAnimationJob;
        PlayParticlesByStarsJob playParticlesByStarsJob;
        std::unique_ptr<IFinalFlyAnimationJob> finalFlyAnimationJob;
        HideStarsJob hideStarsJob;
    };

    void BuildGroupObjects(const GroupStarData& groupStarData);
    void ProcessState();
    void ProcessExplosionAnimation();
    void ProcessFlyAnimation();
    void ProcessCharacterAnimation();
    void ProcessBeginFinalAnimation();
    void ProcessFinalAnimation();
    void ProcessFinishSignal();

    Ref<CharacterDataAnimator> characterDataAnimator;
    AnimationElements animationElements;
    std::optional<Jobs> jobs;
    Ref<SessionParameters> sessionParameters;
    Ref<VisualPackage> visualPackage;
    Ref<Transform> characterContainer;
    Vector3 defaultContainerPosition{0};
    Vector3 defaultContainerScale{1};
    State state = State::ExplosionAnimation;
};

/// The star animation as its owners drive it.
class PlayCharacterComponent {
public:
    PlayCharacterComponent(const Ref<CharacterDataAnimator>& characterDataAnimator, ShowEvent& playHide)
        : fireworksAnimationSystems(characterDataAnimator, playHide) {}

    void SetupElements(const Ref<VisualPackage>& visualPackage, const Ref<Transform>& container,
                       const Ref<SessionParameters>& sessionParameters);
    void InvokePlay();
    void Update() { fireworksAnimationSystems.Update(); }
    const FireworksAnimationSystems& Systems() const { return fireworksAnimationSystems; }

private:
    FireworksAnimationSystems fireworksAnimationSystems;
};

}  // namespace Tavo::Plimsy
