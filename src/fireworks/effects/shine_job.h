#pragma once

#include <vector>

#include "fireworks/effects/movable_points.h"

namespace Tavo::Plimsy {

/// Sweeps over objects from left to right in 125 ticks; each that it passes drops away, first faster and then slower.
class ShineBySplitLineJob {
public:
    explicit ShineBySplitLineJob(std::vector<Ref<Transform>> elementsToAnimation)
        : points(std::move(elementsToAnimation)) {}

    void Activate();
    /// One tick. Objects go on moving after the sweep has finished.
    void Simulate();
    bool Finished() const { return process >= 1; }
    void LocalAnimationOfEachStar();
    void CheckToActivateNewStars();

protected:
    explicit ShineBySplitLineJob(MovablePoints points) : points(std::move(points)) {}

private:
    struct Star {
        bool moving = false;
        bool triedToActivate = false;
        /// From 0 to 2.
        float process = 0;
    };

    static constexpr float Idle = -1;

    MovablePoints points;
    std::vector<Star> stars;
    float sliceLinePosition = 0;
    float sliceAnchorStart = 0;
    float sliceAnchorFinish = 0;
    float process = Idle;
};

/// The same sweep over the points of lines.
class ShineLineBySplitLineJob : public ShineBySplitLineJob {
public:
    explicit ShineLineBySplitLineJob(std::vector<Ref<LineRenderer>> elementsToAnimation)
        : ShineBySplitLineJob(MovablePoints(std::move(elementsToAnimation))) {}
};

}  // namespace Tavo::Plimsy
