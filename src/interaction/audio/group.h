#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "interaction/audio/fade_info.h"
#include "interaction/audio/sound.h"

namespace Tavo {
class SceneObject;
}

namespace Tavo::ToolKit {

/// Sounds that share a name, a volume and a switch. `AudioController` keeps the groups for the whole run.
class Group {
public:
    explicit Group(std::string name);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const std::string& Name() const { return name; }
    /// The mixer group of the same name, if there is one.
    const Ref<AudioMixerGroup>& MixerGroup() const { return mixerGroup; }

    /// While off, the sounds play on in silence.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Plays on `object` or, without one, on a new object under the main camera; a negative speed plays backwards from
    /// the end. Answers none without a clip, with nothing to play on, and while the app quits.
    Ref<Sound> Play(const Ref<AudioClip>& clip, const Ref<SceneObject>& object, float spatial, float speed = 1,
                    bool loop = false, bool dontDestroy = false);
    Ref<Sound> Play(const Ref<AudioClip>& clip, float speed = 1, bool loop = false, bool dontDestroy = false);
    /// Heard from where the object is.
    Ref<Sound> Play(const Ref<SceneObject>& object, const Ref<AudioClip>& clip, float speed = 1, bool loop = false,
                    bool dontDestroy = false);

    /// Without `force`, spares the sounds marked `DontDestroy`.
    void StopAll(bool force = false);
    /// Fades the group's volume.
    void Fade(float duration, float target) { fade.Initialize(volume, target, duration); }
    /// Fades each sound's own volume.
    void FadeAll(float duration, float target);

    /// Advances the fades and drops the sounds that have stopped.
    void Update();

    /// Snapshots of the sounds that have not stopped, oldest first.
    std::vector<Ref<Sound>> Sounds() const;
    std::vector<Ref<Sound>> Find(const Ref<AudioClip>& clip) const;
    std::vector<Ref<Sound>> Find(std::string_view clipName) const;
    /// Includes stopped sounds until the next update.
    int SoundsCount() const { return static_cast<int>(sounds.size()); }

private:
    Ref<AudioMixerGroup> OutputFor(const Ref<AudioClip>& clip) const;

    std::string name;
    Ref<AudioMixerGroup> mixerGroup;
    std::vector<Ref<Sound>> sounds;
    bool enabled = true;
    FadeInfo fade;
    float volume = 1;
};

}  // namespace Tavo::ToolKit
