/*
 * Describes a timeline's data and answers when it ends and whether a target is active at a moment.
 * The latest end among the entries gives the length unless one is set. The queries change nothing,
 * so a player can ask them at every step.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/type.h"

namespace Tavo {

void TimelineClip::Describe(Type<TimelineClip>& type) {
    type.Field("target", &TimelineClip::target)
        .Field("clip", &TimelineClip::clip)
        .Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("speed", &TimelineClip::speed);
}

float TimelineClip::End() const {
    // Without a set duration, a clip of length 3 at speed -1.5 that starts at 2 ends at 4. With no
    // clip, or at speed 0, it ends where it starts.
    return start + duration.value_or(clip && speed != 0 ? clip->Length() / std::abs(speed) : 0);
}

void TimelineSound::Describe(Type<TimelineSound>& type) {
    type.Field("sound", &TimelineSound::sound)
        .Field("start", &TimelineSound::start)
        .Field("volume", &TimelineSound::volume);
}

void TimelineActivation::Describe(Type<TimelineActivation>& type) {
    type.Field("target", &TimelineActivation::target)
        .Field("start", &TimelineActivation::start)
        .Field("end", &TimelineActivation::end);
}

void Timeline::Describe(Type<Timeline>& type) {
    type.Field("duration", &Timeline::duration)
        .Field("clips", &Timeline::clips)
        .Field("sounds", &Timeline::sounds)
        .Field("activations", &Timeline::activations);
}

float Timeline::Duration() const {
    if (duration) return *duration;
    float last = 0;
    for (const TimelineClip& entry : clips) last = std::max(last, entry.End());
    for (const TimelineSound& entry : sounds)
        last = std::max(last, entry.start + (entry.sound ? entry.sound->Length() : 0));
    // An activation without an end counts by its start, as it has no moment at which it finishes.
    for (const TimelineActivation& entry : activations) last = std::max(last, entry.end.value_or(entry.start));
    return last;
}

bool Timeline::IsActive(const std::string& target, float time) const {
    return std::ranges::any_of(activations, [&](const TimelineActivation& entry) {
        // The end is exclusive: an entry from 1 to 3 is active at 1 but not at 3.
        return entry.target == target && time >= entry.start && time < entry.end.value_or(Infinity);
    });
}

}  // namespace Tavo
