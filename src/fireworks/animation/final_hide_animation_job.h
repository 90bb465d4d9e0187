#pragma once

#include <vector>

#include "fireworks/animation/animation_element.h"
#include "fireworks/animation/star_motion.h"

namespace Tavo {
class ParticleSystem;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Takes the stars away at the end of the show.
class IFinalFlyAnimationJob {
public:
    virtual ~IFinalFlyAnimationJob() = default;

    virtual void Initialize(const AnimationElements& elements, const SessionParameters& sessionParameters,
                            const Ref<ParticleSystem>& additionalFlyEffect) = 0;
    virtual void Activate() = 0;
    /// One tick.
    virtual void Update() = 0;
    virtual bool Finished() const = 0;
};

/// Lets the stars flare up and shrink to nothing, five more each tick, in a shuffled order.
class FinalHideAnimationJob final : public IFinalFlyAnimationJob {
public:
    void Initialize(const AnimationElements& elements, const SessionParameters& sessionParameters,
                    const Ref<ParticleSystem>& additionalFlyEffect) override;
    void Activate() override { active = true; }
    void Update() override;
    bool Finished() const override { return LeastProcess(stars) > StarMotion::Accuracy; }

    /// Every second call starts a star.
    void ProcessActivation();
    /// Stars are counted through all elements.
    void SimulateForItem(int star);
    void RotationProcess();
    /// Lets the stars that have started fall, ever faster. `Update` leaves them in place.
    void FlyProcess();

private:
    struct FadingStar : StarMotion {
        Transform& GetTransform() const { return *element->Stars[index]; }

        Ref<AnimationElement> element;
        int index = 0;
        Vector2 flySpeed{0};
    };

    std::vector<FadingStar> stars;
    StartQueue starts;
    bool active = false;
};

}  // namespace Tavo::Plimsy
