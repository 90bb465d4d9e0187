/*
 * Advances a state machine and poses objects by the clips of its states. `current` and, during a
 * blend, `next` hold an index into the graph's states and a time counted in plays. `Advance` takes
 * a due transition, finishes a blend that has run out, moves the cursors, and only then applies
 * poses and sends events. `Play` and `PlayHashed` bypass the transitions and end a blend at once.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/type.h"

namespace Tavo {
namespace {

int PathHashOf(const AnimatorState& state) { return Animator::Hash(std::string(Animator::PathPrefix) + state.name); }

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Property("graph", &Animator::Graph, &Animator::SetGraph)
        .Field("speed", &Animator::speed)
        .Field("fireEvents", &Animator::fireEvents)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("Play", &Animator::PlayNamed);
}

int Animator::Hash(std::string_view text) {
    // FNV-1a.
    std::uint32_t hash = 2166136261u;
    // Bytes are read as unsigned, so those above 127 are not sign-extended, and the product wraps
    // modulo 2^32.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::SetGraph(Ref<AnimatorGraph> value) {
    graph = std::move(value);
    // The cursors are indices into the old graph's states and mean nothing in the new one.
    Reset();
}

void Animator::Reset() {
    // This goes around `Enter`, so no behaviour hears that the state was left.
    current = {};
    next.reset();
    triggers.clear();
}

void Animator::WhenDisabled() {
    Animated::WhenDisabled();
    if (!sceneObject().ActiveInHierarchy()) Reset();
}

Animator::Cursor Animator::StartOf(const AnimatorState& state) const {
    // The index comes from the address, so `state` must be an element of the graph's own vector
    // and not a copy.
    return {.state = static_cast<size_t>(&state - graph->States().data())};
}

AnimatorStatus Animator::StatusOf(const std::optional<Cursor>& cursor) const {
    if (!cursor || !HasStates()) return {};
    const AnimatorState& state = StateOf(*cursor);
    // A clip of 3 seconds at speed -2 takes 1.5. At speed 0 the clip's own length stands in, which
    // avoids a division by zero.
    const float length = state.speed == 0 ? state.Length() : state.Length() / std::abs(state.speed);
    return {state.name, state.tag, PathHashOf(state), state.clip, length, cursor->normalizedTime};
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const AnimatorState* state = graph ? graph->Find(name) : nullptr;
    if (!state) throw std::invalid_argument("\"" + Name() + "\" has no state named \"" + std::string(name) + "\"");
    Jump(*state, normalizedTime);
}

void Animator::PlayHashed(int pathHash, float normalizedTime) {
    if (!HasStates()) return;
    if (pathHash == 0) return Jump(StateOf(current), normalizedTime);
    for (const AnimatorState& state : graph->States()) {
        if (PathHashOf(state) == pathHash) return Jump(state, normalizedTime);
    }
    throw std::invalid_argument("\"" + Name() + "\" has no state of that hash");
}

void Animator::Jump(const AnimatorState& state, float normalizedTime) {
    Cursor cursor = StartOf(state);
    cursor.normalizedTime = std::isfinite(normalizedTime) ? normalizedTime : 0;
    Enter(cursor);
}

void Animator::Enter(Cursor cursor) {
    // The new place is set before the behaviours run, so one that reads the current state or calls
    // `Play` finds the move already made.
    const Cursor left = std::exchange(current, cursor);
    next.reset();
    if (left.state == cursor.state) return;
    // A copy, because a behaviour may change the graph.
    for (const auto& behaviour : std::vector(StateOf(left).behaviours)) {
        if (behaviour && IsAlive()) behaviour->WhenStateLeft(*this);
    }
}

const AnimatorTransition* Animator::DueTransition() const {
    for (const auto* transitions : {&graph->FromAnyState(), &StateOf(current).transitions}) {
        for (const AnimatorTransition& transition : *transitions) {
            const bool needsTrigger = !transition.trigger.empty();
            if (needsTrigger && !triggers.contains(transition.trigger)) continue;
            // A trigger without an exit time acts at once. With exit time 0.75 it stays set,
            // unused, at 0.5 and takes effect from 0.75 on.
            if (needsTrigger && !transition.exitTime) return &transition;
            // Playing backwards starts at the end, which is no exit.
            if (speed >= 0 && current.normalizedTime >= transition.exitTime.value_or(1)) return &transition;
        }
    }
    return nullptr;
}

void Animator::Begin(const AnimatorTransition& transition) {
    triggers.erase(transition.trigger);
    next = StartOf(*graph->Find(transition.to));
    blendDuration = transition.duration;
    blendElapsed = 0;
}

PlayedSpan Animator::Move(Cursor& cursor, float seconds) const {
    const AnimatorState& state = StateOf(cursor);
    const float length = state.Length();
    const auto clipTime = [&] {
        return length * (state.speed < 0 ? 1 - cursor.normalizedTime : cursor.normalizedTime);
    };
    // The sign of the state's speed is left to `clipTime`, so normalised time counts up either
    // way. In a clip of 2 seconds, a step of 0.5 adds 0.25, which takes a state at speed -1 from 2
    // to 1.5.
    const float step = TimeStep(seconds, speed * std::abs(state.speed));

    PlayedSpan span{.from = clipTime(), .wrap = state.loop ? ClipWrap::Loop : ClipWrap::ClampForever};
    // A step of 0 leaves `starting` set, so an event at the very start can still fire on the first
    // real move.
    if (step != 0) {
        cursor.normalizedTime += length > 0 ? step / length : Sign(step);
        span.isFirst = std::exchange(cursor.starting, false);
    }
    span.to = clipTime();
    return span;
}

void Animator::Show(const Ref<AnimationClip>& clip, const PlayedSpan& span, float weight) {
    if (!clip || !IsAlive()) return;
    poser.Apply(clip, transform(), WrapTime(span.to, clip->Length(), span.wrap), weight);
    if (fireEvents && IsAlive()) SendEvents(clip, transform(), span);
}

void Animator::Advance(float seconds) {
    if (!HasStates()) return;
    if (const AnimatorTransition* due = next || seconds == 0 ? nullptr : DueTransition()) Begin(*due);
    if (next) {
        blendElapsed += std::abs(TimeStep(seconds, speed));
        // A duration of 0 ends the blend in the call that began it, so the division below never
        // meets 0. The entered state then moves by the full `seconds`.
        if (blendElapsed >= blendDuration) Enter(*next);
        if (!HasStates() || (seconds != 0 && !IsActiveAndEnabled())) return;
    }

    // Both cursors move before any of the app's code runs, which may send the animator elsewhere.
    const Ref<AnimationClip> currentClip = StateOf(current).clip;
    const PlayedSpan currentSpan = Move(current, seconds);
    const Ref<AnimationClip> nextClip = next ? StateOf(*next).clip : nullptr;
    const PlayedSpan nextSpan = next ? Move(*next, seconds) : PlayedSpan();
    Show(currentClip, currentSpan, 1);
    // Code run by the first `Show` may have ended the blend. At 0.1 of 0.5 seconds, the next clip
    // is applied with weight 0.2.
    if (next) Show(nextClip, nextSpan, blendElapsed / blendDuration);
}

}  // namespace Tavo
