/*
 * Describes graphs for content and looks up their states. Transitions name their targets by text,
 * so the names are checked once a graph has been read, and `Animator` can then follow a transition
 * without testing for a missing state.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>

#include "engine/core/type.h"

namespace Tavo {

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("to", &AnimatorTransition::to)
        .Field("trigger", &AnimatorTransition::trigger)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("tag", &AnimatorState::tag)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop)
        .Field("transitions", &AnimatorState::transitions)
        .Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorGraph::Describe(Type<AnimatorGraph>& type) {
    type.Field("states", &AnimatorGraph::states)
        .Field("fromAnyState", &AnimatorGraph::fromAnyState)
        .AfterRead(&AnimatorGraph::Check);
}

void AnimatorGraph::Check() const {
    const auto checkTargets = [this](const std::vector<AnimatorTransition>& transitions) {
        for (const AnimatorTransition& transition : transitions) {
            // The first unknown target ends the check. An empty `to` fails as well, unless some
            // state has an empty name.
            if (!Find(transition.to)) throw FormatError("there is no state named \"" + transition.to + "\"");
        }
    };
    checkTargets(fromAnyState);
    for (const AnimatorState& state : states) checkTargets(state.transitions);
}

const AnimatorState* AnimatorGraph::Find(std::string_view name) const {
    // Of several states with one name, the first is found. The pointer leads into `states` and
    // holds only while that vector is unchanged.
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

std::vector<Ref<AnimationClip>> AnimatorGraph::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorState& state : states) {
        // States without a clip are skipped and a shared clip is listed once per state, so
        // positions here need not match those in `states`.
        if (state.clip) clips.push_back(state.clip);
    }
    return clips;
}

}  // namespace Tavo
