#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset.h"

namespace Tavo {

class AudioClip;

/// A clip played on a target from some moment of a timeline.
struct TimelineClip {
    static void Describe(Type<TimelineClip>& type);

    float End() const;

    /// Empty for the player's own object.
    std::string target;
    Ref<AnimationClip> clip;
    float start = 0;
    /// One play unless it is given; a longer time is filled as the clip's wrap mode says.
    std::optional<float> duration;
    /// A negative speed plays the clip from its end.
    float speed = 1;
};

/// A sound that starts at some moment of a timeline.
struct TimelineSound {
    static void Describe(Type<TimelineSound>& type);

    Ref<AudioClip> sound;
    float start = 0;
    float volume = 1;
};

/// A time during which a target is active. Outside all of its activations it is inactive.
struct TimelineActivation {
    static void Describe(Type<TimelineActivation>& type);

    std::string target;
    float start = 0;
    /// Without one the target stays active.
    std::optional<float> end;
};

/// Clips, sounds and activations along time, in seconds; docs/animation.md gives the form.
class Timeline : public Asset {
public:
    static void Describe(Type<Timeline>& type);

    /// Unless it is given, the time at which the last thing ends.
    float Duration() const;
    /// Where two overlap on one value, the later in the list wins.
    const std::vector<TimelineClip>& Clips() const { return clips; }
    const std::vector<TimelineSound>& Sounds() const { return sounds; }
    const std::vector<TimelineActivation>& Activations() const { return activations; }
    bool IsActive(const std::string& target, float time) const;

private:
    std::optional<float> duration;
    std::vector<TimelineClip> clips;
    std::vector<TimelineSound> sounds;
    std::vector<TimelineActivation> activations;
};

}  // namespace Tavo
