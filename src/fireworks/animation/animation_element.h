#pragma once

#include <memory>
#include <vector>

#include "fireworks/animation/flicker_layer_job.h"
#include "fireworks/stars/star_data.h"

namespace Tavo::Plimsy {

class SessionParameters;

/// Makes the stars of one element appear.
class IStarsShowJob {
public:
    virtual ~IStarsShowJob() = default;

    /// Enough of the stars are there for the show to go on.
    virtual bool ReadyToCameraMove() const = 0;
    virtual void Reset() = 0;
    /// Starts after `order` ticks.
    virtual void Activate(int order) = 0;
    virtual bool Finished() const = 0;
    /// One tick.
    virtual void Simulate() = 0;
};

/// The star objects of one part of the character. Every list has an entry for each star, and the jobs work on them.
class AnimationElement : public Tracked {
public:
    enum class State { Explosion, Pause };

    /// `layer` is the number of ticks by which its stars appear late.
    AnimationElement(Ref<ObjectStarData> starData, int group, float scaleMultiplier, int layer);

    /// Makes a copy of the example, beside it, for every star point.
    void BuildMaterials(const Ref<Transform>& starExample, const SessionParameters& sessionParameters);
    /// Forgets the last show.
    void RebuildInnerJobs();
    /// Lets the stars appear.
    void Blow();
    /// One tick.
    void Update();
    bool ReadyToCameraMove() const { return !showJob || showJob->ReadyToCameraMove(); }
    int StarCount() const { return static_cast<int>(Stars.size()); }

    State LocalState = State::Explosion;
    /// Picks the star example and the atlas cell.
    int Group;
    Ref<ObjectStarData> StarData;

    std::vector<Ref<Transform>> Stars;
    /// These do not follow the character.
    std::vector<bool> UsedStars;
    /// These lie inside a hide polygon.
    std::vector<bool> DeactivatedStars;
    /// A twinkling star's size is the product of its settled size, its hide factor, its final factor and its twinkles.
    std::vector<float> ElementTargetScale;
    std::vector<float> ElementDynamicScaleMultiplier;
    std::vector<float> ElementGlobalScaleMultiplier;
    std::vector<bool> ActiveInFlickerLayer;
    std::vector<bool> ActiveInBigFlickerLayer;

private:
    void SimulateExplosion();
    void UpdatePassiveElements();
    void SimulateFlickerLayer();
    void ResetStars(float multiplier);

    std::unique_ptr<IStarsShowJob> showJob;
    FlickerLayerJob flickerLayerJob;
    FlickerLayerJob flickerBigLayerJob;
    float scaleMultiplier;
    int layer;
};

using AnimationElements = std::vector<Ref<AnimationElement>>;

}  // namespace Tavo::Plimsy
