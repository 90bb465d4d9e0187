/*
 * Offers free functions for volumes, playing, finding and stopping sounds on top of
 * AudioController. Volumes belong to the named groups of sound, voice and music. Playing by path
 * loads the clip and then takes the same way as playing by clip, and PlayClick keeps its one sound
 * in the shared `ClickSound`.
 */
#include "interaction/audio/audio.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "interaction/audio/audio_controller.h"

namespace Tavo::ToolKit::Audio {
namespace {

Ref<Sound> FirstOf(const std::vector<Ref<Sound>>& sounds) { return sounds.empty() ? nullptr : sounds.front(); }

void DestroyAll(const std::vector<Ref<Sound>>& sounds) {
    for (const Ref<Sound>& sound : sounds) sound->Destroy();
}

}  // namespace

float SoundVolume() { return AudioController::GetGroup(GroupNameSound).Volume(); }
void SetSoundVolume(float volume) { AudioController::GetGroup(GroupNameSound).SetVolume(volume); }
float VoiceVolume() { return AudioController::GetGroup(GroupNameVoice).Volume(); }
void SetVoiceVolume(float volume) { AudioController::GetGroup(GroupNameVoice).SetVolume(volume); }
float MusicVolume() { return AudioController::GetGroup(GroupNameMusic).Volume(); }
void SetMusicVolume(float volume) { AudioController::GetGroup(GroupNameMusic).SetVolume(volume); }

// Returns null without a clip, for an unusable pitch, or when the controller gives no sound, so
// callers must check the result.
Ref<Sound> PlaySound(const Ref<AudioClip>& clip, float volume, float speed, bool speedIsTime, bool loop,
                     std::optional<float> timeStart, std::string_view groupName) {
    if (!clip) return nullptr;
    // With `speedIsTime`, `speed` is the wanted duration: a clip of 3 seconds with a `speed` of 2
    // gets pitch 1.5.
    const float pitch = speedIsTime ? clip->Length() / speed : speed;
    // Catches the division by a duration of 0.
    if (!std::isfinite(pitch)) return nullptr;

    const Ref<Sound> sound = AudioController::Play(groupName.empty() ? GroupNameSound : groupName, clip, pitch, loop);
    if (!sound) return nullptr;
    sound->SetVolume(volume);
    if (timeStart) sound->SetTime(*timeStart);
    return sound;
}

Ref<Sound> PlaySound(std::string_view clipPath, float volume, float speed, bool speedIsTime, bool loop,
                     std::optional<float> timeStart, std::string_view groupName) {
    // Paths are relative to the "Sounds" folder, so "ui/tap" loads "Sounds/ui/tap".
    const auto clip = Resources::Load<AudioClip>("Sounds/" + std::string(clipPath));
    return PlaySound(clip, volume, speed, speedIsTime, loop, timeStart, groupName);
}

Ref<Sound> FindSound(const Ref<AudioClip>& clip) { return FirstOf(AudioController::Find(clip)); }
Ref<Sound> FindSound(std::string_view clipName) { return FirstOf(AudioController::Find(clipName)); }

// Ends every sound found for the clip, whereas FindSound returns just the first.
void AbortSound(const Ref<AudioClip>& clip) { DestroyAll(AudioController::Find(clip)); }
void AbortSound(std::string_view clipName) { DestroyAll(AudioController::Find(clipName)); }
void AbortAllSounds() { AudioController::StopAll(); }

void PlayClick(float volume) {
    // A muted or paused click would block new ones, so it is destroyed and replaced. One that is
    // live and audible is left to finish, so that quick clicks don't pile up.
    if (ClickSound && (ClickSound->Volume() <= 0 || ClickSound->Paused())) ClickSound->Destroy();
    if (!IsLive(ClickSound)) ClickSound = PlaySound(Sound::Click(), volume);
}

}  // namespace Tavo::ToolKit::Audio
