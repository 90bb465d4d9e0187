#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/animation/track.h"
#include "engine/assets/asset.h"
#include "engine/core/enum_info.h"

namespace Tavo {

/// What happens when playback runs off an end of a clip. `Default` leaves it to the next level, and in the end is
/// `Once`.
enum class ClipWrap { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
TAVO_ENUM(ClipWrap, Default, Once, Loop, PingPong, ClampForever)

/// Folds a time that may have run past either end into 0..length.
float WrapTime(float time, float length, ClipWrap wrap);

/// A stretch of playback, in a clip's time before it is wrapped. It may run backwards.
struct PlayedSpan {
    float from = 0;
    float to = 0;
    ClipWrap wrap = ClipWrap::Once;
    /// Playback began at `from`, so an event right there has not fired yet.
    bool isFirst = false;
};

/// Keyed values and events over time; docs/animation.md gives the form.
class AnimationClip : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    /// In seconds; unless it is given, the time of the last key or event.
    float Length() const;
    ClipWrap Wrap() const { return wrap; }
    void SetWrap(ClipWrap value) { wrap = value; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// The events that the span passes, in that order. However many rounds it covers, only the last one counts.
    std::vector<const AnimationEvent*> EventsIn(PlayedSpan span) const;

private:
    std::optional<float> length;
    ClipWrap wrap = ClipWrap::Default;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace Tavo
