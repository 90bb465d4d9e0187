#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "interaction/audio/fade_info.h"

namespace Tavo {
class AudioSource;
}

namespace Tavo::ToolKit {

class Group;

/// One clip playing in a group. It stays safe to use after it has stopped: reads are neutral and writes do nothing.
///
/// A `Ref<Sound>` tests true as long as it is set; whether the sound still plays is `IsLive(sound)`.
class Sound : public Tracked {
public:
    static constexpr std::string_view PathToClickAudio = "UI/Sounds/SingleClick";

    /// The clip of a button's click.
    static Ref<AudioClip> Click();

    Sound(ToolKit::Group& group, Ref<AudioSource> source, bool hasOwnObjectToPlay);

    /// Advances the fade and hands the volume and the group's switch to the source.
    void Update();
    /// The sound counts as stopped at once, and is heard for `time` more seconds.
    void Destroy(float time = 0);
    /// From the current volume. A negative target fades to silence and destroys the sound; a negative duration cancels.
    void Fade(float duration, float target) { fade.Initialize(volume, target, duration); }

    /// Heard multiplied by the group's.
    float Volume() const { return volume; }
    void SetVolume(float value);

    bool Paused() const { return !IsPlaying(); }
    void SetPaused(bool paused);
    /// Ended or destroyed; a paused sound has not stopped.
    bool Stopped() const;
    explicit operator bool() const { return !Stopped(); }

    bool IsPlaying() const;
    Ref<AudioClip> Clip() const;
    /// The clip's name; empty without one.
    std::string Name() const;
    /// The clip's length in seconds.
    float Length() const;
    bool Loop() const;
    void SetLoop(bool loop);
    float Pitch() const;
    void SetPitch(float pitch);
    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);
    /// The seconds that the clip takes at its pitch: negative backwards, infinite at pitch 0. Setting it sets the
    /// pitch.
    float PlayLength() const;
    void SetPlayLength(float seconds);

    ToolKit::Group& Group() const { return group; }
    const Ref<AudioSource>& Source() const { return source; }
    bool HasOwnObjectToPlay() const { return hasOwnObjectToPlay; }

    /// Spared by an unforced `StopAll` and when the listener is lost.
    bool DontDestroy = false;
    /// Seconds of the fade-out when the listener is lost; negative to play on.
    float UnloadFade = 0;

private:
    ToolKit::Group& group;
    Ref<AudioSource> source;
    bool hasOwnObjectToPlay;
    FadeInfo fade;
    float volume = 1;
};

/// Whether there is a sound, and it has not stopped.
inline bool IsLive(const Ref<Sound>& sound) { return sound && !sound->Stopped(); }

}  // namespace Tavo::ToolKit
