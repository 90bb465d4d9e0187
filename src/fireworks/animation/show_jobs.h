#pragma once

#include <vector>

#include "fireworks/animation/animation_element.h"
#include "fireworks/animation/star_motion.h"

namespace Tavo::Plimsy {

/// Base of the jobs whose stars grow in place, one after another, with a spin, and then start to twinkle. The element
/// must have its stars, and outlive the job.
class GrowInJob : public IStarsShowJob {
public:
    bool ReadyToCameraMove() const override { return ready; }
    void Reset() override;
    void Activate(int order) override;
    bool Finished() const override { return LeastProcess(motions) > StarMotion::Accuracy; }
    void Simulate() override;

protected:
    /// How quickly stars start, and how far all must be for the show to go on.
    struct Pace {
        int callsPerTick;
        int callsPerStart;
        float processReadyToMoveCamera;
    };

    GrowInJob(AnimationElement& element, Ref<ObjectStarData> starData, Pace pace);

    /// Picks each star's motion; its speed and spin come from the ranges.
    void DrawMotions(Vector2 speeds, float speedAcceleration, Vector2 spins);

    AnimationElement& animationElement;
    StartQueue starts;

private:
    struct Growth : StarMotion {
        /// A big star flares up before it settles. Once big, it turns late in every later show too.
        bool big = false;
    };

    /// Takes a star out of sight that lies in a hide polygon.
    virtual void Hide(int star) = 0;
    void SimulateForItem(int star);

    Ref<ObjectStarData> starData;
    Pace pace;
    std::vector<Growth> motions;
    int orderDelay = 0;
    bool ready = false;
};

/// Starts one star a tick, in order, so that the character seems to be drawn anew.
class FlickerShowJob final : public GrowInJob {
public:
    FlickerShowJob(AnimationElement& element, Ref<ObjectStarData> starData);

    void Reset() override;

private:
    void Hide(int star) override;
};

/// Starts two or three stars a tick, in a shuffled order that is the same for every show.
class FlickerRandomShowJob final : public GrowInJob {
public:
    FlickerRandomShowJob(AnimationElement& element, Ref<ObjectStarData> starData, float speed, float speedAcceleration);

private:
    void Hide(int star) override;
};

/// Lets the stars fly out from a centre, the first ones fastest. It is never ready for the show to go on.
class ExplosionShowJob final : public IStarsShowJob {
public:
    ExplosionShowJob(AnimationElement& element, Ref<ObjectStarData> starData, Vector3 center, float minScale,
                     float maxScale, float speed, float speedAcceleration, int layer);

    bool ReadyToCameraMove() const override { return false; }
    void Reset() override {}
    void Activate(int order) override;
    bool Finished() const override { return process > 0.999f; }
    void Simulate() override;
    int Layer() const { return layer; }

    std::vector<float> ElementTargetScale;

private:
    AnimationElement& animationElement;
    Ref<ObjectStarData> starData;
    Vector3 center;
    float speed;
    float speedAcceleration;
    int layer;
    std::vector<float> elementSpeedCorrection;
    int orderDelay = 0;
    float process = StarMotion::Idle;
};

}  // namespace Tavo::Plimsy
