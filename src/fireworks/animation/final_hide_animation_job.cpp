/*
 * Fades the stars out by writing a shrinking factor into their elements, which turn it into a
 * scale in their own update. Initialize lists the stars of all elements in one row and shuffles
 * the order of their starts; after Activate, each Update starts some, advances those under way and
 * turns them.
 */
#include "fireworks/animation/final_hide_animation_job.h"

#include "fireworks/tools/show_math.h"

namespace Tavo::Plimsy {
namespace {

constexpr int CallsPerTick = 10;
// Ten calls a tick at two calls a start make five stars a tick, so 100 stars have all started
// after 20 ticks.
constexpr int CallsPerStart = 2;
/// The progress at which a star is at its largest.
constexpr float Turn = 0.3f;
constexpr float FlyAcceleration = 1.1f;

}  // namespace

void FinalHideAnimationJob::Initialize(const AnimationElements& elements, const SessionParameters&,
                                       const Ref<ParticleSystem>&) {
    stars.clear();
    for (const Ref<AnimationElement>& element : elements) {
        for (int index = 0; index < element->StarCount(); ++index) {
            FadingStar& star = stars.emplace_back();
            star.element = element;
            star.index = index;
            star.rotationSpeed = RandomSpin(0.3f, 2);
            star.speed = Random::Range(0.7f, 1.15f) * 0.083f;
            star.speedAcceleration = Random::Range(1.0f, 1.02f) * 1.01f;
            star.flySpeed = {Random::Range(-0.3f, 0.3f), Random::Range(-0.6f, 0.0f)};
            // The upper bound is excluded, so 45 to 49 pass: one star in ten gets two to three
            // times the fall speed.
            if (Random::Range(0, 50) >= 45) star.flySpeed.y *= Random::Range(2.0f, 3.0f);
        }
    }
    starts = StartQueue(stars.size(), CallsPerStart);
    Math::ShuffleRandomizeArray(starts.order);
}

void FinalHideAnimationJob::Update() {
    if (!active) return;
    // Runs before the loop below, so a star takes its first step in the tick that starts it.
    for (int call = 0; call < CallsPerTick; ++call) ProcessActivation();
    for (int star = 0; star < std::ssize(stars); ++star) {
        if (stars[star].HasStarted()) SimulateForItem(star);
    }
    RotationProcess();
}

void FinalHideAnimationJob::ProcessActivation() {
    const auto next = starts.Next();
    if (!next) return;
    // Draws 0 to 8, so two stars in nine flare up. The others get a middle size of 1 and hold
    // their size until the turn, then shrink.
    const bool flares = Random::Range(0, 9) >= 7;
    stars[*next].process = 0;
    stars[*next].middleSize = flares ? Random::Range(2.0f, 6.0f) : 1;
}

void FinalHideAnimationJob::SimulateForItem(int star) {
    FadingStar& fading = stars.at(star);
    if (fading.IsDone()) return;
    fading.Advance();
    // Pins the progress to the end, so that the last factor written is exactly the end size of 0.
    if (fading.IsDone()) fading.process = 1;
    fading.element->ElementGlobalScaleMultiplier[fading.index] =
        SizeOnTheWay(1, fading.middleSize, 0, Turn, fading.process);
    // Without this flag the element would not apply the factor to the star's scale.
    fading.element->ActiveInFlickerLayer[fading.index] = true;
}

void FinalHideAnimationJob::RotationProcess() {
    for (const FadingStar& star : stars) {
        if (star.HasStarted()) star.GetTransform().Rotate({0, 0, star.rotationSpeed});
    }
}

void FinalHideAnimationJob::FlyProcess() {
    for (FadingStar& star : stars) {
        if (!star.HasStarted()) continue;
        star.GetTransform().SetPosition(star.GetTransform().Position() + Vector3(star.flySpeed, 0));
        star.flySpeed *= FlyAcceleration;
    }
}

}  // namespace Tavo::Plimsy
