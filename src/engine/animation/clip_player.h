#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"

namespace Tavo {

/// A clip under a name in one `ClipPlayer`, with its own time, speed and wrap mode.
class ClipState : public Tracked {
public:
    ClipState(std::string name, Ref<AnimationClip> clip) : name(std::move(name)), clip(std::move(clip)) {}

    const std::string& Name() const { return name; }
    const Ref<AnimationClip>& Clip() const { return clip; }
    float Length() const { return clip ? clip->Length() : 0; }

    /// Seconds into the clip, not wrapped: it keeps growing while the clip loops. Setting it fires no events.
    float Time() const { return time; }
    void SetTime(float seconds);
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float share) { SetTime(share * Length()); }

    /// A negative speed runs back from the state's time, and from the end when the state starts at time 0.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// In whole plays per second.
    float NormalizedSpeed() const { return Length() > 0 ? speed / Length() : speed; }
    void SetNormalizedSpeed(float value) { speed = Length() > 0 ? value * Length() : value; }

    /// `Default` leaves it to the clip, and then to the player.
    ClipWrap Wrap() const { return wrap; }
    void SetWrap(ClipWrap value) { wrap = value; }

    /// An enabled state is playing. Disabling keeps the time, where stopping rewinds.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

private:
    friend class ClipPlayer;

    void Stop();

    std::string name;
    Ref<AnimationClip> clip;
    float time = 0;
    float speed = 1;
    ClipWrap wrap = ClipWrap::Default;
    bool enabled = false;
    /// Has not advanced since it was enabled.
    bool starting = false;
};

/// A clip with the name that a player knows it by; an empty name means the clip's own.
struct NamedClip {
    std::string name;
    Ref<AnimationClip> clip;
};

/// The simple animation component: it plays named clips on its object and those below, one at a time.
///
/// A clip that plays once writes its last values, stops and rewinds. Disabling the component pauses it; deactivating
/// its object stops it.
class ClipPlayer : public Animated {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// The default clip. Setting it also gives it a state.
    const Ref<AnimationClip>& Clip() const { return clip; }
    void SetClip(Ref<AnimationClip> value);
    /// Whether the default clip starts when the component is enabled.
    bool PlaysAutomatically() const { return playAutomatically; }
    void SetPlaysAutomatically(bool value) { playAutomatically = value; }
    /// For the clips that leave it open.
    ClipWrap Wrap() const { return wrap; }
    void SetWrap(ClipWrap value) { wrap = value; }

    /// Takes the place of another clip of that name. An empty name means the clip's own.
    void AddClip(const Ref<AnimationClip>& added, std::string name = {});
    /// In the order of adding.
    const std::vector<Ref<ClipState>>& States() const { return states; }
    /// Unset when there is none of that name.
    Ref<ClipState> State(std::string_view name) const;
    Ref<ClipState> DefaultState() const;

    /// Stops the other states; one that is playing already goes on. False, with a warning, for an unknown name.
    bool Play(std::string_view name);
    /// Plays the default clip; false when there is none.
    bool Play();
    /// Stopping rewinds, and leaves the objects as they are.
    void Stop(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    /// Poses the objects at once by the enabled states.
    void Sample();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Advance(float seconds) override;

    void Advance(ClipState& state, float seconds);
    void Sample(const ClipState& state);
    ClipWrap WrapOf(const ClipState& state) const;
    std::vector<NamedClip> Clips() const;
    void AddClips(const std::vector<NamedClip>& clips);
    /// For content: an empty name means the default clip.
    void PlayNamed(const std::string& name) { name.empty() ? Play() : Play(name); }

    Ref<AnimationClip> clip;
    std::vector<Ref<ClipState>> states;
    bool playAutomatically = false;
    ClipWrap wrap = ClipWrap::Default;
};

}  // namespace Tavo
