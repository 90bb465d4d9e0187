#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/timeline.h"
#include "engine/core/event.h"

namespace Tavo {

class AudioSource;

/// Plays a timeline. A target is the object bound to its name, or else a path from this object downwards.
class TimelinePlayer : public Animated {
public:
    static void Describe(Type<TimelinePlayer>& type);

    const Ref<Timeline>& GetTimeline() const { return timeline; }
    void SetTimeline(Ref<Timeline> value) { timeline = std::move(value); }
    float Duration() const { return timeline ? timeline->Duration() : 0; }
    float Time() const { return time; }
    bool IsPlaying() const { return playing; }

    /// Starts from the beginning, with every keyed value as it was before the first play.
    void Play();
    /// Silences the timeline's sounds, and leaves the objects as they are.
    void Stop();

    /// Unset when the name leads nowhere.
    Ref<SceneObject> Target(const std::string& name) const;
    void Bind(const std::string& name, Ref<SceneObject> target) { bindings[name] = std::move(target); }

    /// Raised when playing ends, by itself or through `Stop`; not when the component is disabled.
    Event<> Stopped;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Advance(float seconds) override;

    void ShowActivations(const Timeline& shown);
    void ShowClip(const TimelineClip& entry, float from, bool isFirst);
    void StartSound(const TimelineSound& entry);
    void Silence();

    Ref<Timeline> timeline;
    std::map<std::string, Ref<SceneObject>> bindings;
    bool playAutomatically = false;

    std::vector<Ref<AudioSource>> sources;
    float time = 0;
    bool playing = false;
    /// Has not advanced since `Play`.
    bool starting = false;
};

}  // namespace Tavo
