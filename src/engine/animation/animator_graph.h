#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset.h"

namespace Tavo {

class Animator;

/// Logic attached to a state of a graph, and shared by all the animators that use it.
class AnimatorStateBehaviour : public Asset {
public:
    virtual void WhenStateLeft(Animator& animator) = 0;
};

/// A way from one state to another. With neither trigger nor exit time it is taken at the end of the clip.
struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    std::string to;
    /// Must be set for the transition to be taken, which uses it up.
    std::string trigger;
    /// The normalised time that the state must have reached.
    std::optional<float> exitTime;
    /// The seconds over which the two states are blended.
    float duration = 0;
};

/// A node of a graph. Without a clip it lasts one second and moves nothing.
struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    float Length() const { return clip ? clip->Length() : 1; }

    std::string name;
    std::string tag;
    Ref<AnimationClip> clip;
    /// A negative speed plays the clip from its end.
    float speed = 1;
    /// Otherwise the last pose is held. The clip's own wrap mode plays no part.
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
    std::vector<Ref<AnimatorStateBehaviour>> behaviours;
};

/// The states and transitions that an `Animator` runs through, starting with the first.
class AnimatorGraph : public Asset {
public:
    static void Describe(Type<AnimatorGraph>& type);

    const std::vector<AnimatorState>& States() const { return states; }
    /// Transitions open from every state; they are tried first.
    const std::vector<AnimatorTransition>& FromAnyState() const { return fromAnyState; }
    /// Null when there is none of that name.
    const AnimatorState* Find(std::string_view name) const;
    /// In the order of the states.
    std::vector<Ref<AnimationClip>> Clips() const;

private:
    void Check() const;

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> fromAnyState;
};

}  // namespace Tavo
