/*
 * Moves a clock along a timeline and brings the scene to each new moment. A step sets activations,
 * then poses clips, then starts the sounds it has passed, and playing ends when the clock reaches
 * the duration. The time before the step and the starting flag decide what begins in it.
 */
#include "engine/animation/timeline_player.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/type.h"

namespace Tavo {

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
    type.Field("timeline", &TimelinePlayer::timeline)
        .Field("bindings", &TimelinePlayer::bindings)
        .Field("playAutomatically", &TimelinePlayer::playAutomatically)
        .Method("Play", &TimelinePlayer::Play)
        .Method("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::WhenEnabled() {
    Animated::WhenEnabled();
    if (playAutomatically) Play();
}

void TimelinePlayer::WhenDisabled() {
    Animated::WhenDisabled();
    playing = false;
    Silence();
}

void TimelinePlayer::Play() {
    Silence();
    time = 0;
    playing = starting = true;
    poser.Restore();
}

void TimelinePlayer::Stop() {
    // Done even when not playing, to cut sounds that outlast a natural end.
    Silence();
    if (std::exchange(playing, false)) Stopped();
}

Ref<SceneObject> TimelinePlayer::Target(const std::string& name) const {
    // A binding whose object is gone falls back to the path.
    if (const auto bound = bindings.find(name); bound != bindings.end() && bound->second) return bound->second;
    if (name.empty()) return sceneObject();
    const Ref<Transform> found = transform().Find(name);
    return found ? &found->sceneObject() : nullptr;
}

void TimelinePlayer::Advance(float seconds) {
    if (!playing) return;
    // Keeps the same timeline for the whole step, even if a callback sets another.
    const Ref<Timeline> shown = timeline;
    if (!shown) return Stop();
    const float from = time;
    const float end = shown->Duration();
    const bool isFirst = std::exchange(starting, false);
    time = std::min(time + seconds, end);

    // Activations and events run the app's code, which may stop or restart the player.
    const auto goesOn = [&] { return playing && !starting && shown; };
    ShowActivations(*shown);
    for (size_t i = 0; goesOn() && i < shown->Clips().size(); ++i) ShowClip(shown->Clips()[i], from, isFirst);
    if (!goesOn()) return;
    for (const TimelineSound& entry : shown->Sounds()) {
        // A step from 0.9 to 1.1 starts a sound at 1. The first step also takes those at 0, which
        // is not later than from.
        if (entry.start <= time && (entry.start > from || isFirst)) StartSound(entry);
    }
    if (time >= end) {
        // Sounds may ring on past a natural end.
        playing = false;
        Stopped();
    }
}

void TimelinePlayer::ShowActivations(const Timeline& shown) {
    for (const TimelineActivation& entry : shown.Activations()) {
        if (!playing) return;
        if (const Ref<SceneObject> target = Target(entry.target)) target->SetActive(shown.IsActive(entry.target, time));
    }
}

void TimelinePlayer::ShowClip(const TimelineClip& entry, float from, bool isFirst) {
    const bool begins = isFirst || from < entry.start;
    // A step that passes the end still shows the last moment once: with an end at 2, the step from
    // 1.9 to 2.1 poses at 2, and the one after is skipped.
    if (!entry.clip || time < entry.start || (from >= entry.End() && !begins)) return;
    const Ref<SceneObject> target = Target(entry.target);
    if (!target) return;

    const float length = entry.clip->Length();
    const auto clipTime = [&](float moment) {
        // With length 2 and speed -1, half a second in gives 2 - 0.5 = 1.5.
        return (entry.speed < 0 ? length : 0) + (Clamp(moment, entry.start, entry.End()) - entry.start) * entry.speed;
    };
    const PlayedSpan span{clipTime(from), clipTime(time), entry.clip->Wrap(), begins};
    poser.Apply(entry.clip, target->transform(), WrapTime(span.to, length, span.wrap));
    // Posing may have run code that destroyed the target.
    if (target) SendEvents(entry.clip, target->transform(), span);
}

void TimelinePlayer::StartSound(const TimelineSound& entry) {
    // Destroyed sources go first, as the search calls each one. A source is added only when all
    // are busy, so overlapping sounds do not cut each other off.
    std::erase(sources, nullptr);
    auto idle = std::ranges::find_if(sources, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
    if (idle == sources.end()) idle = sources.insert(idle, sceneObject().AddComponent<AudioSource>());
    AudioSource& source = **idle;
    source.SetClip(entry.sound);
    source.SetVolume(entry.volume);
    source.Play();
}

void TimelinePlayer::Silence() {
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->Stop();
    }
}

}  // namespace Tavo
