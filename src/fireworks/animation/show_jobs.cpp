/*
 * Brings an element's stars into the sky tick by tick, either growing in place with a spin or
 * flying out from a centre. The growing jobs share one course: Reset makes them idle, Activate
 * puts the stars on their points at size zero, and Simulate starts them from a queue and sizes
 * them by their progress. Progress doubles as state, being negative until a star starts, so the
 * star furthest behind tells whether the job is idle, running or done. The explosion keeps a
 * single progress and derives each star's own from it.
 */
#include "fireworks/animation/show_jobs.h"

#include <cmath>

#include "fireworks/tools/animation_tools.h"
#include "fireworks/tools/show_math.h"

namespace Tavo::Plimsy {
namespace {

constexpr float SpeedShare = 0.35f;
/// The progress at which a star is at its largest.
constexpr float Turn = 0.3f, BigTurn = 0.7f;

}  // namespace

// The motions and the queue are sized once, from the stars the element has now; stars added later
// would get neither.
GrowInJob::GrowInJob(AnimationElement& element, Ref<ObjectStarData> starData, Pace pace)
    : animationElement(element),
      starts(element.Stars.size(), pace.callsPerStart),
      starData(std::move(starData)),
      pace(pace),
      motions(element.Stars.size()) {}

// Needs `ElementTargetScale` to be filled for the stars already, since the middle size is a
// multiple of it.
void GrowInJob::DrawMotions(Vector2 speeds, float speedAcceleration, Vector2 spins) {
    for (std::size_t star = 0; star < motions.size(); ++star) {
        Growth& motion = motions[star];
        motion.speed = Random::Range(speeds.x, speeds.y) * SpeedShare;
        // The spread looks small but compounds, as Advance multiplies the speed by this factor on
        // each tick.
        motion.speedAcceleration = speedAcceleration * Random::Range(1.0f, 1.02f);
        motion.middleSize = animationElement.ElementTargetScale[star] * Random::Range(1.0f, 1.4f);
        motion.rotationSpeed = RandomSpin(spins.x, spins.y);
        // A draw of 48 or more makes a big star: with a target of 1 it passes a size between 3 and
        // 9.8, and starts more slowly.
        if (Random::Range(0, 50) >= 48) {
            motion.middleSize *= Random::Range(3.0f, 7.0f);
            motion.speed *= 0.6f;
            motion.big = true;
        }
    }
}

// Must come before another Activate: a queue that has run out would start no star until it is
// rewound.
void GrowInJob::Reset() {
    for (Growth& motion : motions) motion.process = StarMotion::Idle;
    starts.Rewind();
    ready = false;
}

// `order` is the number of ticks that Simulate lets pass first. The data must hold a point for
// each star, or `at` throws.
void GrowInJob::Activate(int order) {
    orderDelay = order;
    const std::vector<Vector3>& points = starData->GetCurrentPoints();
    for (std::size_t star = 0; star < motions.size(); ++star) {
        motions[star].process = StarMotion::Waiting;
        animationElement.Stars[star]->SetPosition({Vector2(points.at(star)), 0});
        animationElement.Stars[star]->SetLocalScale(Vector3(0));
    }
}

void GrowInJob::Simulate() {
    const float process = LeastProcess(motions);
    ready = ready || process > pace.processReadyToMoveCamera;
    // One test covers two states: idle is -1 and done is above 0.99, while waiting, at -0.5, gets
    // through.
    if (std::abs(process) > StarMotion::Accuracy) return;
    if (orderDelay > 0) {
        --orderDelay;
        return;
    }
    // Two calls a tick at two per start give one star a tick; eight at three per start give 2, 3,
    // 3 and then the same again.
    for (int call = 0; call < pace.callsPerTick; ++call) {
        if (const auto star = starts.Next()) motions[*star].process = 0;
    }
    for (int star = 0; star < std::ssize(motions); ++star) {
        if (!motions[star].HasStarted()) continue;
        SimulateForItem(star);
        // Stars that are done keep turning until the slowest one is done too.
        animationElement.Stars[star]->Rotate({0, 0, motions[star].rotationSpeed});
    }
    // Hidden stars finish in one tick, and a finished job gets no further one.
    ready = ready || Finished();
}

// A star in a hide polygon counts as done at once, so that it doesn't hold up the job.
void GrowInJob::SimulateForItem(int star) {
    Growth& motion = motions[star];
    if (animationElement.DeactivatedStars[star]) {
        animationElement.ActiveInFlickerLayer[star] = true;
        motion.process = 1;
        Hide(star);
    } else if (motion.IsDone() && !animationElement.ActiveInFlickerLayer[star]) {
        animationElement.ActiveInFlickerLayer[star] = true;
    } else {
        motion.Advance();
        // With a middle size of 1.2, a target of 1 and the turn at 0.3, progress 0.15 gives 0.6,
        // 0.3 gives 1.2 and 0.65 gives 1.15.
        const float size = SizeOnTheWay(0, motion.middleSize, animationElement.ElementTargetScale[star],
                                        motion.big ? BigTurn : Turn, motion.process);
        animationElement.Stars[star]->SetLocalScale(Vector3(size));
    }
}

FlickerShowJob::FlickerShowJob(AnimationElement& element, Ref<ObjectStarData> starData)
    : GrowInJob(element, std::move(starData),
                {.callsPerTick = 2, .callsPerStart = 2, .processReadyToMoveCamera = 0.5f}) {}

// Draws new motions for each show. The first Reset is needed before Activate, because the speeds
// are 0 until then and started stars would not grow.
void FlickerShowJob::Reset() {
    GrowInJob::Reset();
    DrawMotions(0.01f * Vector2(0.23f, 0.38f), 1.02f, {0.38f, 2});
}

// Works through the multiplier and leaves the star's own scale as it is.
void FlickerShowJob::Hide(int star) { animationElement.ElementDynamicScaleMultiplier[star] = 0; }

FlickerRandomShowJob::FlickerRandomShowJob(AnimationElement& element, Ref<ObjectStarData> starData, float speed,
                                           float speedAcceleration)
    : GrowInJob(element, std::move(starData),
                {.callsPerTick = 8, .callsPerStart = 3, .processReadyToMoveCamera = 0.1f}) {
    DrawMotions(speed * Vector2(0.7f, 1.15f), speedAcceleration, {1, 5});
    // Rewind goes back to the start of the order without restoring it, so one shuffle lasts for
    // the job's life.
    Math::ShuffleRandomizeArray(starts.order);
}

void FlickerRandomShowJob::Hide(int star) { animationElement.Stars[star]->SetLocalScale(Vector3(0)); }

// Target sizes come from the scales the stars have at this moment, so the job must be built before
// they are set to zero.
ExplosionShowJob::ExplosionShowJob(AnimationElement& element, Ref<ObjectStarData> starData, Vector3 center,
                                   float minScale, float maxScale, float speed, float speedAcceleration, int layer)
    : animationElement(element),
      starData(std::move(starData)),
      center(center),
      speed(speed),
      speedAcceleration(speedAcceleration),
      layer(layer),
      elementSpeedCorrection(element.Stars.size()) {
    for (const Ref<Transform>& star : element.Stars) {
        ElementTargetScale.push_back(star->LocalScale().x * Random::Range(minScale, maxScale));
    }
}

void ExplosionShowJob::Activate(int order) {
    for (float& correction : elementSpeedCorrection) correction = Random::Range(0.0f, 0.2f);
    orderDelay = order;
    process = 0;
}

void ExplosionShowJob::Simulate() {
    // The exact comparison works because Idle is only ever assigned, never computed.
    if (process == StarMotion::Idle || Finished()) return;
    if (orderDelay > 0) {
        --orderDelay;
        return;
    }
    const std::vector<Vector3>& points = starData->GetCurrentPoints();
    const std::size_t count = ElementTargetScale.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The first star runs at three times the common progress and the last at little more than
        // once: of four stars at 0.25, they stand at 0.75, 0.625, 0.5 and 0.375.
        const float ownProcess = process * (3 - 2 * static_cast<float>(i) / static_cast<float>(count));
        // The cube root makes the flight quick at first and slow later: an own progress of 0.125
        // is already half the way. The clamp holds early stars at their points once they pass 1.
        const float flown = Clamp01(std::cbrt(ownProcess) * (1 + elementSpeedCorrection[i]));
        Transform& star = *animationElement.Stars[i];
        star.SetPosition({Vector2(AnimationTools::GetElementExplosionPosition(points.at(i), center, flown)), 0});
        star.SetLocalScale(
            Vector3(animationElement.DeactivatedStars[i] ? 0 : Lerp(0, ElementTargetScale[i], ownProcess)));
    }
    process += speed;
    speed *= speedAcceleration;
}

}  // namespace Tavo::Plimsy
