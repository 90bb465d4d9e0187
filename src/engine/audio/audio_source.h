#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/playback.h"
#include "engine/core/active_list.h"
#include "engine/scene/component.h"

namespace Tavo {

/// Plays one clip at a time, in real time whatever the time scale. Disabling it stops it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Goes on from the current position (from the end, for a negative pitch at position 0), or starts again when
    /// already playing. Does nothing without a clip or while disabled.
    void Play();
    void Pause() { playback.Pause(); }
    /// Goes on only when paused.
    void Resume() { playback.Resume(); }
    /// Goes to position 0, as reaching the end does.
    void Stop() { playback.Stop(); }
    bool IsPlaying() const { return clip && playback.IsPlaying(); }

    /// Setting a clip stops the source.
    const Ref<AudioClip>& Clip() const { return clip; }
    void SetClip(Ref<AudioClip> value);

    /// The position in the clip, in seconds and in samples. Setting one beyond the clip gives its nearest end.
    float Time() const;
    void SetTime(float seconds);
    int TimeSamples() const { return playback.Position(); }
    void SetTimeSamples(int sample);

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return mute; }
    void SetMuted(bool value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    /// The speed of playing; negative is backwards.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    /// From 0, heard in the middle, to 1, heard on its object's side of the listener. Stereo clips ignore it.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    /// Unset for straight to the output.
    const Ref<AudioMixerGroup>& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(Ref<AudioMixerGroup> value);

    /// Brings every source up to date with its clip, its mixer group and the listener.
    static void RefreshAll();

    bool playWhenEnabled = false;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Refresh();
    float Pan() const;

    Ref<AudioClip> clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    float pitch = 1;
    float spatialBlend = 0;
    Ref<AudioMixerGroup> outputGroup;

    Playback playback;
    ListSlot slot;
};

}  // namespace Tavo
