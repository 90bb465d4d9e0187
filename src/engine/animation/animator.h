#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/animated.h"
#include "engine/animation/animator_graph.h"

namespace Tavo {

/// A snapshot of where an animator is in a state; all empty for no state.
struct AnimatorStatus {
    std::string name{};
    std::string tag{};
    /// `Animator::Hash` of the layer's name, a dot and the state's name.
    int pathHash = 0;
    Ref<AnimationClip> clip{};
    /// The seconds that one play takes at the state's own speed.
    float length = 0;
    /// Counts plays, and goes on past 1 whether or not the state loops.
    float normalizedTime = 0;
};

/// Runs a state machine whose states play clips on its object and those below. Disabling the component pauses it;
/// deactivating its object sends it back to the first state and clears its triggers.
class Animator : public Animated {
public:
    /// An animator has this one layer, with which the path of every state begins.
    static constexpr std::string_view PathPrefix = "Base Layer.";

    static void Describe(Type<Animator>& type);
    static int Hash(std::string_view text);

    const Ref<AnimatorGraph>& Graph() const { return graph; }
    void SetGraph(Ref<AnimatorGraph> value);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    bool FiresEvents() const { return fireEvents; }
    void SetFiresEvents(bool value) { fireEvents = value; }

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    void ResetTrigger(const std::string& name) { triggers.erase(name); }

    /// Jumps into a state, also from itself. Throws `std::invalid_argument` when the graph has none such.
    void Play(std::string_view name, float normalizedTime = 0);
    /// The same by the hash of its path; 0 means the current state.
    void PlayHashed(int pathHash, float normalizedTime = 0);

    /// During a transition, the state that is being left.
    AnimatorStatus Current() const { return StatusOf(current); }
    /// The state that a transition is blending to.
    AnimatorStatus Next() const { return StatusOf(next); }

    /// What happens every frame. With 0 it shows the current pose at once, and takes no transition.
    void Advance(float seconds) override;

private:
    /// A place in a state, which is named by its index in the graph.
    struct Cursor {
        size_t state = 0;
        float normalizedTime = 0;
        bool starting = true;
    };

    void WhenDisabled() override;

    void Reset();
    bool HasStates() const { return graph && !graph->States().empty(); }
    const AnimatorState& StateOf(const Cursor& cursor) const { return graph->States().at(cursor.state); }
    Cursor StartOf(const AnimatorState& state) const;
    AnimatorStatus StatusOf(const std::optional<Cursor>& cursor) const;
    void Jump(const AnimatorState& state, float normalizedTime);
    void Enter(Cursor cursor);
    const AnimatorTransition* DueTransition() const;
    void Begin(const AnimatorTransition& transition);
    PlayedSpan Move(Cursor& cursor, float seconds) const;
    void Show(const Ref<AnimationClip>& clip, const PlayedSpan& span, float weight);
    void PlayNamed(const std::string& name) { Play(name); }

    Ref<AnimatorGraph> graph;
    float speed = 1;
    bool fireEvents = true;

    Cursor current;
    std::optional<Cursor> next;
    float blendDuration = 0;
    float blendElapsed = 0;
    std::set<std::string> triggers;
};

}  // namespace Tavo
