/*
 * Turns each packaged background sound into an entry that is faded in or out by key. Switching on
 * marks the entry active, and the sound switch then decides whether it is heard; switching off
 * fades it and pauses it once silent. Loops are paused, not stopped, so they can resume where they
 * were. The sound switch also sets the master volume, which silences everything else.
 */
#include "interaction/audio/audio_manager.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/platform/engine_prefs.h"
#include "foundation/threading/routine_helper.h"
#include "interaction/audio/audio_bundle_manager.h"
#include "interaction/audio/audio_controller.h"

namespace Tavo::ToolKit {
namespace {

void SetAllPaused(const Group& group, bool paused) {
    for (const Ref<Sound>& sound : group.Sounds()) sound->SetPaused(paused);
}

// The raw pointer may be held across the wait because the controller keeps its groups for the
// whole run. The sounds are read after the wait, so those that joined the group meanwhile are
// paused too.
Routine PauseAfter(float seconds, const Group* group) {
    co_await Seconds(seconds);
    SetAllPaused(*group, true);
}

}  // namespace

AudioManager::AudioManager(Ref<AppState> appState, Ref<IStaticDataManager> staticData) {
    if (const auto holder = staticData->Get<AudioDataHolder>()) {
        for (const AudioData& data : holder->audioData) audioByKey.Add(data.key, {data});
    }
    // Without a stored preference the sound is on.
    const int soundSwitch = EnginePrefs::GetInt(SoundSwitchKey, 1);
    isAudioMuted = soundSwitch == 0;
    AudioListener::SetMasterVolume(static_cast<float>(soundSwitch));
    audioBundleManager =
        New<AudioBundleManager>(std::move(appState), staticData->Get<AdditionalAudioBundleLoadSettings>());
}

void AudioManager::LoadBundles() { audioBundleManager->LoadAssetBundle(); }
void AudioManager::UpdateBundles() { audioBundleManager->UpdateBundle(); }

void AudioManager::ChangeMusicState() {
    isAudioMuted = !isAudioMuted;
    EnginePrefs::SetInt(SoundSwitchKey, isAudioMuted ? 0 : 1);
    AudioListener::SetMasterVolume(isAudioMuted ? 0 : 1);
    for (auto& [key, background] : audioByKey) {
        // An active entry has its group, because `OnSound` sets the group first; `FollowSwitch`
        // depends on that. Inactive entries are skipped so that unmuting does not start them.
        if (background.active) FollowSwitch(background);
    }
}

void AudioManager::StopGroupSounds(std::string_view key) { AudioController::GetGroup(key).StopAll(); }

bool AudioManager::IsGroupPlaying(std::string_view key) const {
    return AudioController::GetGroup(key).SoundsCount() > 0;
}

void AudioManager::OnSound(std::string_view key) {
    Background* background = audioByKey.Find(std::string(key));
    if (!background) return;
    if (!background->group) {
        background->group = &AudioController::GetGroup(key);
        background->group->SetVolume(background->data.volume);
    }
    background->active = true;
    FollowSwitch(*background);
}

void AudioManager::OffSound(std::string_view key) {
    Background* background = audioByKey.Find(std::string(key));
    // An entry without a group has not been switched on yet, so there is nothing to fade.
    if (!background || !background->group) return;
    background->active = false;
    FadeOut(*background);
}

void AudioManager::OffAllSounds() {
    AudioController::FadeAll(Duration, 0);
    // Once inactive, these backgrounds are not faded back in by a later flip of the sound switch.
    for (auto& [key, background] : audioByKey) background.active = false;
}

void AudioManager::FollowSwitch(Background& background) const {
    // The entry stays active while muted, which is how unmuting knows to bring it back.
    if (isAudioMuted || background.data.volume <= 0) return FadeOut(background);
    FadeIn(background);
}

void AudioManager::FadeIn(Background& background) {
    // A pause left over from switching off would otherwise hit the returning loop: off at 0 s and
    // on at 0.4 s would still pause it at 1 s.
    background.pendingPause.Stop();
    Group& group = *background.group;
    // A loop that went with its scene is still counted until the group's next step.
    if (group.Sounds().empty()) group.Play(background.data.audioClip, 1, /*loop=*/true, /*dontDestroy=*/true);
    SetAllPaused(group, false);
    group.FadeAll(Duration, background.data.volume);
}

void AudioManager::FadeOut(Background& background) {
    background.group->FadeAll(Duration, 0);
    // Restarting the wait ties the pause to the latest fade: calls at 0 s and 0.5 s pause once, at
    // 1.5 s.
    background.pendingPause.Stop();
    background.pendingPause = RoutineHelper::StartRoutine(PauseAfter(Duration, background.group));
}

}  // namespace Tavo::ToolKit
