/*
 * Sweeps an invisible vertical line across a set of points and sets each point moving once the
 * line has passed it. Activate fixes the sweep's ends from the points' bounds. Each tick first
 * moves the points already started, then advances the line, so a point starts to move on the tick
 * after it is passed.
 */
#include "fireworks/effects/shine_job.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "fireworks/tools/animation_tools.h"

namespace Tavo::Plimsy {
namespace {

/// Progress a tick: of the sweep, and of a star.
constexpr float Speed = 0.008f;
constexpr float SpeedShine = 0.007f;
// The sweep's last tick has a process of about 0.992, just short of the far end. This margin still
// carries the line past the rightmost point for widths up to about 6150.
constexpr float SweepMargin = 50;
/// What a star's y changes by in a tick, at the height of its motion.
constexpr float FastestStep = -150;

}  // namespace

void ShineBySplitLineJob::Activate() {
    const std::vector<Vector3> positions = points.Read();
    const Bounds bounds = BoundsOf(positions);
    stars.resize(positions.size());
    sliceAnchorStart = bounds.Min().x - SweepMargin;
    sliceAnchorFinish = bounds.Max().x + SweepMargin;
    process = 0;
}

void ShineBySplitLineJob::Simulate() {
    LocalAnimationOfEachStar();
    if (process == Idle || Finished()) return;
    sliceLinePosition = Lerp(sliceAnchorStart, sliceAnchorFinish, process);
    CheckToActivateNewStars();
    process += Speed;
}

void ShineBySplitLineJob::CheckToActivateNewStars() {
    const std::vector<Vector3> positions = points.Read();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Star& star = stars[i];
        // triedToActivate stays set, so a point that has finished moving is not started again.
        if (!star.triedToActivate && positions.at(i).x < sliceLinePosition) star.moving = star.triedToActivate = true;
    }
}

void ShineBySplitLineJob::LocalAnimationOfEachStar() {
    if (std::ranges::none_of(stars, &Star::moving)) return;
    std::vector<Vector3> positions = points.Read();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Star& star = stars[i];
        if (!star.moving) continue;
        star.process += SpeedShine;
        // The step is added to the current position, unlike a motion computed from stored starts,
        // and goes on for about 286 ticks.
        positions.at(i).y += FastestStep * AnimationTools::ThereAndBack(star.process);
        star.moving = star.process < 2;
    }
    points.Write(positions);
}

}  // namespace Tavo::Plimsy
