#include "engine/animation/animated.h"

#include <cmath>

#include "engine/core/engine_log.h"

namespace Tavo {
namespace {

/// Past the end of any clip, yet small enough for a float to keep milliseconds.
constexpr float LongestStep = 3600;

ActiveList<Animated> enabledPlayers;

}  // namespace

void Animated::AdvanceAll(float seconds) {
    enabledPlayers.ForEach([seconds](Animated& player) { Guarded([&] { player.Advance(seconds); }); });
}

void Animated::WhenEnabled() { enabledPlayers.Add(*this, slot); }

void Animated::WhenDisabled() { enabledPlayers.Remove(slot); }

float Animated::TimeStep(float seconds, float speed) {
    const float step = seconds * speed;
    return std::isnan(step) ? 0 : Clamp(step, -LongestStep, LongestStep);
}

void Animated::SendEvents(const Ref<AnimationClip>& clip, const Ref<Transform>& root, const PlayedSpan& span) {
    // A receiver may drop the last other reference to the clip, or destroy either.
    const Ref<AnimationClip> held = clip;
    if (!held) return;
    for (const AnimationEvent* event : held->EventsIn(span)) {
        if (held && root) SendAnimationEvent(root->sceneObject(), *event);
    }
}

}  // namespace Tavo
