#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type.h"

namespace Tavo {
namespace {

/// The time after which playback repeats itself; 0 when it never does.
float PeriodOf(float length, ClipWrap wrap) {
    return wrap == ClipWrap::Loop ? length : wrap == ClipWrap::PingPong ? 2 * length : 0;
}

/// How long before the span's end it last passed a moment that recurs every `period`; nothing when it did not.
std::optional<double> SincePassed(double moment, const PlayedSpan& span, double period) {
    const double direction = span.to < span.from ? -1 : 1;
    const double from = span.from * direction, to = span.to * direction;
    double passed = moment * direction;
    if (period > 0) passed += std::floor((to - passed) / period) * period;
    // The end of a round falls on the start of the next, but a playback that starts there has not reached it.
    const bool isEndOfRound = period > 0 && moment == (direction > 0 ? period : 0) && span.wrap == ClipWrap::Loop;
    const bool startsOnIt = span.isFirst && passed == from && !isEndOfRound;
    return passed <= to && (passed > from || startsOnIt) ? std::optional(to - passed) : std::nullopt;
}

}  // namespace

float WrapTime(float time, float length, ClipWrap wrap) {
    if (length <= 0) return 0;
    if (wrap == ClipWrap::Loop) return Repeat(time, length);
    return wrap == ClipWrap::PingPong ? PingPong(time, length) : Clamp(time, 0, length);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("wrap", &AnimationClip::wrap)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

float AnimationClip::Length() const {
    if (length) return std::max(*length, 0.0f);
    float last = 0;
    for (const Track& track : tracks) last = std::max(last, track.keys.back().time);
    for (const AnimationEvent& event : events) last = std::max(last, event.time);
    return last;
}

std::vector<const AnimationEvent*> AnimationClip::EventsIn(PlayedSpan span) const {
    if (events.empty()) return {};
    const float end = Length();
    const float period = PeriodOf(end, span.wrap);
    std::vector<std::pair<double, const AnimationEvent*>> passed;
    for (const AnimationEvent& event : events) {
        const auto note = [&](float moment) {
            if (const auto since = SincePassed(moment, span, period)) passed.emplace_back(*since, &event);
        };
        note(event.time);
        if (span.wrap == ClipWrap::PingPong && event.time > 0 && event.time < end) note(-event.time);
    }
    // At the seam of a loop, the end of one round comes before the start of the next.
    std::ranges::stable_sort(passed, std::greater(), [&](const auto& entry) {
        return std::pair(entry.first, span.to < span.from ? -entry.second->time : entry.second->time);
    });

    std::vector<const AnimationEvent*> ordered;
    for (const auto& [since, event] : passed) ordered.push_back(event);
    return ordered;
}

}  // namespace Tavo
