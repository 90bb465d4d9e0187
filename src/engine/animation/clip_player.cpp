/*
 * Plays named clips, each through a `ClipState` that keeps its own time, speed and wrap mode.
 * `Play` stops the other enabled states and enables the wanted one; `Advance` then moves each
 * enabled state, poses the objects and sends the events passed. Time is stored unwrapped and
 * folded into the clip only for posing, so that the events of a whole span can be found.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_log.h"
#include "engine/core/type.h"

namespace Tavo {

/// A clip, or `{"name": .., "clip": ..}`.
template <>
struct Codec<NamedClip> {
    static void Read(const Json& json, NamedClip& value, ReadContext& context) {
        // The key "clip" tells the two forms apart. A bare clip leaves the name as it was, and
        // `AddClip` replaces an empty one by the clip's own.
        const Json* clip = json.Find("clip");
        if (clip) value.name = json.At("name").AsText();
        Codec<Ref<AnimationClip>>::Read(clip ? *clip : json, value.clip, context);
    }
    static Json Write(const NamedClip& value) { return Json::Members{{"name", value.name}, {"clip", nullptr}}; }
};

void ClipState::SetTime(float seconds) {
    // An infinite or NaN time is ignored, and the old one stays.
    if (std::isfinite(seconds)) time = seconds;
}

void ClipState::SetEnabled(bool value) {
    // Only a real change counts: enabling a state that already plays does not make it start anew,
    // which could fire an event at its present time twice.
    if (value != enabled) starting = value;
    enabled = value;
}

void ClipState::Stop() {
    SetEnabled(false);
    time = 0;
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Property("clips", &ClipPlayer::Clips, &ClipPlayer::AddClips)
        .Property("clip", &ClipPlayer::Clip, &ClipPlayer::SetClip)
        .Field("playAutomatically", &ClipPlayer::playAutomatically)
        .Field("wrap", &ClipPlayer::wrap)
        .Method("Play", &ClipPlayer::PlayNamed)
        .Method("Stop", [](ClipPlayer& player) { player.Stop(); });
}

std::vector<NamedClip> ClipPlayer::Clips() const {
    std::vector<NamedClip> clips;
    for (const Ref<ClipState>& state : states) clips.push_back({state->name, state->clip});
    return clips;
}

void ClipPlayer::AddClips(const std::vector<NamedClip>& clips) {
    for (const NamedClip& named : clips) AddClip(named.clip, named.name);
}

void ClipPlayer::SetClip(Ref<AnimationClip> value) {
    clip = std::move(value);
    // The search goes by clip, so a clip already added under another name gets no second state.
    if (!DefaultState()) AddClip(clip);
}

void ClipPlayer::AddClip(const Ref<AnimationClip>& added, std::string name) {
    if (!added) return;
    if (name.empty()) name = added->Name();
    if (const Ref<ClipState> state = State(name)) {
        // The state itself stays, with its time, speed and wrap mode, and goes on playing if it
        // was.
        state->clip = added;
    } else {
        states.push_back(New<ClipState>(std::move(name), added));
    }
}

Ref<ClipState> ClipPlayer::State(std::string_view name) const {
    const auto found =
        std::ranges::find(states, name, [](const auto& state) -> std::string_view { return state->name; });
    return found == states.end() ? nullptr : *found;
}

Ref<ClipState> ClipPlayer::DefaultState() const {
    const auto found = std::ranges::find_if(states, [&](const auto& state) { return state->clip == clip; });
    return found == states.end() ? nullptr : *found;
}

bool ClipPlayer::Play(std::string_view name) {
    const Ref<ClipState> wanted = State(name);
    if (!wanted) {
        EngineLog::Warning("\"" + Name() + "\" has no clip named \"" + std::string(name) + "\"");
        return false;
    }
    for (const Ref<ClipState>& state : states) {
        // A disabled state is passed over and keeps its time. Likewise the wanted state is not
        // rewound, so one disabled at 1.5 seconds resumes there.
        if (state != wanted && state->enabled) state->Stop();
    }
    wanted->SetEnabled(true);
    return true;
}

bool ClipPlayer::Play() {
    const Ref<ClipState> state = DefaultState();
    return state && Play(state->name);
}

void ClipPlayer::Stop(std::string_view name) {
    if (const Ref<ClipState> state = State(name)) state->Stop();
}

void ClipPlayer::Stop() {
    for (const Ref<ClipState>& state : states) state->Stop();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const Ref<ClipState> state = State(name);
    return state && state->enabled;
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(states, [](const Ref<ClipState>& state) { return state->enabled; });
}

void ClipPlayer::WhenEnabled() {
    Animated::WhenEnabled();
    // States stay enabled while the component is paused, so enabling it again resumes them instead
    // of starting the default clip.
    if (playAutomatically && !IsPlaying()) Play();
}

void ClipPlayer::WhenDisabled() {
    Animated::WhenDisabled();
    if (!sceneObject().ActiveInHierarchy()) Stop();
}

ClipWrap ClipPlayer::WrapOf(const ClipState& state) const {
    // The first choice other than `Default` wins: with the state at `Default`, the clip at `Loop`
    // and the player at `Once`, the clip loops. The caller must have made sure of the clip.
    for (const ClipWrap choice : {state.wrap, state.clip->Wrap(), wrap}) {
        if (choice != ClipWrap::Default) return choice;
    }
    return ClipWrap::Once;
}

// Posing and events run the app's code, which may add states: hence the indices.
void ClipPlayer::Sample() {
    // The count is taken once, so states added during the pass wait for the next call.
    for (size_t i = 0, count = states.size(); i < count; ++i) {
        if (states[i]->enabled && states[i]->clip) Sample(*states[i]);
    }
}

void ClipPlayer::Sample(const ClipState& state) {
    poser.Apply(state.clip, transform(), WrapTime(state.time, state.Length(), WrapOf(state)));
}

void ClipPlayer::Advance(float seconds) {
    // Events of one state may disable the player, which then leaves the remaining states unmoved.
    for (size_t i = 0, count = states.size(); i < count && IsActiveAndEnabled(); ++i) {
        if (states[i]->enabled) Advance(*states[i], seconds);
    }
}

void ClipPlayer::Advance(ClipState& state, float seconds) {
    if (!state.clip) return state.Stop();
    const float length = state.Length();
    const bool backwards = state.speed < 0;
    // With a length of 2, a backward start at 0 becomes a start at 2. Only a fresh start is moved,
    // so a loop that happens to reach 0 exactly runs on below it.
    if (state.starting && backwards && state.time == 0) state.time = length;

    // In a loop of length 2, a step of 0.2 from 1.9 ends at 2.1: the pose is taken at 0.1, while
    // the span still shows that the seam was crossed.
    const PlayedSpan span{state.time, state.time + TimeStep(seconds, state.speed), WrapOf(state), state.starting};
    state.time = span.to;
    state.starting = false;
    // The state ends first, so that whoever the last values or events wake may play it again.
    if (span.wrap == ClipWrap::Once && (backwards ? span.to <= 0 : span.to >= length)) state.Stop();
    // `span.to` is used because `Stop` may just have set `state.time` to 0. A single play of
    // length 2 that ends at 2.1 is thus posed at 2, its last values.
    poser.Apply(state.clip, transform(), WrapTime(span.to, length, span.wrap));
    if (IsAlive()) SendEvents(state.clip, transform(), span);
}

}  // namespace Tavo
