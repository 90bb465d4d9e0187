#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "interaction/audio/audio_data.h"

namespace Tavo::ToolKit {

class AppState;
class AudioBundleManager;
class Group;

/// The app's background sounds, its sound switch and its voice bundles.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual bool IsAudioMuted() const = 0;
    /// Gathers the current language's voices. None is found until `UpdateBundles`.
    virtual void LoadBundles() = 0;
    /// Puts the voices gathered or downloaded so far to use.
    virtual void UpdateBundles() = 0;
    /// Flips the sound switch, which is kept between runs.
    virtual void ChangeMusicState() = 0;
    /// True whatever the switch is.
    virtual bool GetCurrentState() const = 0;
    /// Spares the background loops.
    virtual void StopGroupSounds(std::string_view key) = 0;
    /// Paused sounds count.
    virtual bool IsGroupPlaying(std::string_view key) const = 0;
    /// Fades a background sound in; an unknown key is ignored.
    virtual void OnSound(std::string_view key) = 0;
    /// Fades a background sound out and then pauses it.
    virtual void OffSound(std::string_view key) = 0;
    /// Fades every sound of every group to silence, and leaves no background switched on.
    virtual void OffAllSounds() = 0;
};

/// Gives each background sound a group of its own, and applies the sound switch as the master volume.
class AudioManager : public IAudioManager {
public:
    /// Seconds of every fade.
    static constexpr float Duration = 1;
    /// The engine preference that holds 1 for sound on and 0 for muted.
    static constexpr std::string_view SoundSwitchKey = "GameSoundsController";

    AudioManager(Ref<AppState> appState, Ref<IStaticDataManager> staticData);

    bool IsAudioMuted() const override { return isAudioMuted; }
    void LoadBundles() override;
    void UpdateBundles() override;
    void ChangeMusicState() override;
    bool GetCurrentState() const override { return true; }
    void StopGroupSounds(std::string_view key) override;
    bool IsGroupPlaying(std::string_view key) const override;
    void OnSound(std::string_view key) override;
    void OffSound(std::string_view key) override;
    void OffAllSounds() override;

private:
    /// One background sound, and how far it has been used.
    struct Background {
        AudioData data;
        Group* group = nullptr;  ///< From the first time that it is switched on.
        bool active = false;
        RoutineHandle pendingPause;
    };

    void FollowSwitch(Background& background) const;
    static void FadeIn(Background& background);
    static void FadeOut(Background& background);

    Ref<AudioBundleManager> audioBundleManager;
    OrderedMap<std::string, Background> audioByKey;
    bool isAudioMuted = false;
};

}  // namespace Tavo::ToolKit
