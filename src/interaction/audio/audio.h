#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "interaction/audio/sound.h"

/// The front door to the sound groups, for whatever simply wants to play, find or stop a clip.
namespace Tavo::ToolKit::Audio {

inline constexpr std::string_view GroupNameSound = "sfx";
inline constexpr std::string_view GroupNameVoice = "voice_main";
inline constexpr std::string_view GroupNameMusic = "music";

/// The volumes of the three standard groups.
float SoundVolume();
void SetSoundVolume(float volume);
float VoiceVolume();
void SetVoiceVolume(float volume);
float MusicVolume();
void SetMusicVolume(float volume);

/// With `speedIsTime`, `speed` is the seconds that the clip is to take. An empty group name means "sfx". Answers none
/// when nothing plays: without a clip or a main camera, or for a time of 0.
Ref<Sound> PlaySound(const Ref<AudioClip>& clip, float volume = 1, float speed = 1, bool speedIsTime = false,
                     bool loop = false, std::optional<float> timeStart = {}, std::string_view groupName = {});
/// The same for a clip below "Sounds/".
Ref<Sound> PlaySound(std::string_view clipPath, float volume = 1, float speed = 1, bool speedIsTime = false,
                     bool loop = false, std::optional<float> timeStart = {}, std::string_view groupName = {});

/// The first sound of that clip which has not stopped.
Ref<Sound> FindSound(const Ref<AudioClip>& clip);
Ref<Sound> FindSound(std::string_view clipName);

/// Destroys every sound of that clip, also those marked `DontDestroy`.
void AbortSound(const Ref<AudioClip>& clip);
void AbortSound(std::string_view clipName);
/// Spares those marked `DontDestroy`.
void AbortAllSounds();

/// Plays a button's click, unless the last one can still be heard.
void PlayClick(float volume = 1);
/// The last click.
inline Ref<Sound> ClickSound;

}  // namespace Tavo::ToolKit::Audio
