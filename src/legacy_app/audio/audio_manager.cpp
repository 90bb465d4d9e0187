/*
 * Plays two music loops, each in its own sound group, and fades between them. ChangeScene and
 * ChangeMode choose by currentScene: parts 0 and 2 get the main loop, other parts the drawing
 * loop. Starting one track fades the other out and then pauses it, so that it can resume later.
 * Each track has at most one delayed step, a late start or a late pause, which is stopped before
 * the track is used again.
 */
#include "legacy_app/audio/audio_manager.h"

#include <utility>

#include "app_flow/keys/prefs_names.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "foundation/threading/routine_helper.h"
#include "interaction/audio/audio_controller.h"
#include "legacy_app/common/legacy_app.h"
#include "services/settings/scene_settings.h"

namespace Tavo::Plimsy {
namespace {

constexpr float FadeSeconds = 1;

Ref<Sound> PlayLoop(const char* group, const Ref<AudioClip>& clip) {
    return AudioController::Play(group, clip, 1, /*loop=*/true, /*dontDestroy=*/true);
}

}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("_mainAudio", &AudioManager::mainAudio)
        .Field("_drawAudio", &AudioManager::drawAudio)
        .Method("ChangeMode", &AudioManager::ChangeMode);
}

void AudioManager::WhenCreated() {
    // A second copy destroys its own object and returns before it subscribes, so the first one
    // stays the instance and keeps handling the events.
    if (instance) return Destroy(sceneObject());
    instance = this;
    sceneObject().SurviveSceneLoads();

    Scenes::Loaded.Subscribe(this, [this](const Scene& scene) {
        if (scene.Index() == MainSceneIndex || scene.Index() == SceneSettings::GetSceneSettings()->bannerIndex)
            ForgetTracks();
    });
    EventBus::Subscribe<std::string, NotificationData>(
        NotificationMessage, this, [this](const std::string&, const NotificationData&) { ForgetTracks(); });
}

// A missing preference counts as music on; a stored value other than 1 means off.
void AudioManager::WhenStarted() { musicMode = EnginePrefs::GetInt(PrefsNames::MusicOn, 1) == 1; }

void AudioManager::ChangeScene(int part) {
    if (EnginePrefs::GetInt(PrefsNames::GAME_SOUNDS_CONTROLLER, 1) != 1) return;
    currentScene = part;
    PlayCurrentPart();
}

void AudioManager::ChangeMode(bool musicOn) {
    StopAllRoutines();
    musicMode = musicOn;
    PlayCurrentPart();
}

void AudioManager::PlayCurrentPart() {
    currentScene == 0 || currentScene == GalleryPart ? PlayMainAudio() : PlayDrawAudio();
}

void AudioManager::PlayMainAudio() {
    if (!musicMode) return FadeOut(mainTrack);
    // Comes before the clip test, so the drawing loop fades away even when there is no main clip
    // to replace it.
    FadeOut(drawTrack);
    if (!mainAudio) return;

    // A pause still waiting from FadeOut would otherwise silence the track just after it was
    // brought back.
    mainTrack.delayedStep.Stop();
    if (IsLive(mainTrack.sound)) {
        mainTrack.sound->SetPaused(false);
        AudioController::GetGroup(mainTrack.group).Fade(FadeSeconds, MainSoundVolume);
    } else if (std::exchange(isFirstStart, false)) {
        // The very first start waits a second. The exchange has already cleared the flag, so later
        // starts go straight to StartMainTrack. The handle is kept so that FadeOut can cancel a
        // start that has not happened yet.
        mainTrack.delayedStep =
            StartRoutine(RoutineHelper::WaitThenCallback(FadeSeconds, [this] { StartMainTrack(); }));
    } else {
        StartMainTrack();
    }
}

void AudioManager::StartMainTrack() {
    mainTrack.sound = PlayLoop(mainTrack.group, mainAudio);
    Group& group = AudioController::GetGroup(mainTrack.group);
    // The main loop begins at its full 0.41, whereas the drawing loop is faded to its volume.
    group.SetVolume(MainSoundVolume);
    // Takes the place of a fade-out that may still be running.
    group.Fade(0, MainSoundVolume);
}

void AudioManager::PlayDrawAudio() {
    if (!musicMode) return FadeOut(drawTrack);
    FadeOut(mainTrack);
    if (!drawAudio) return;

    drawTrack.delayedStep.Stop();
    Group& group = AudioController::GetGroup(drawTrack.group);
    if (IsLive(drawTrack.sound)) {
        drawTrack.sound->SetPaused(false);
    } else {
        drawTrack.sound = PlayLoop(drawTrack.group, drawAudio);
    }
    // From wherever the group stands.
    group.Fade(FadeSeconds, DrawSoundVolume);
}

void AudioManager::FadeOut(Track& track) {
    // Comes before the test for a live sound, because a track whose first start is still waiting
    // has no sound yet but must not begin.
    track.delayedStep.Stop();
    if (!IsLive(track.sound)) return;
    AudioController::GetGroup(track.group).Fade(FadeSeconds, 0);
    // The pause waits as long as the fade lasts, so the music is not cut off. The sound is tested
    // again then, as it may have ended in the meantime.
    track.delayedStep = StartRoutine(RoutineHelper::WaitThenCallback(FadeSeconds, [sound = track.sound] {
        if (IsLive(sound)) sound->SetPaused(true);
    }));
}

void AudioManager::ForgetTracks() {
    for (Track* track : {&mainTrack, &drawTrack}) {
        track->delayedStep.Stop();
        AudioController::GetGroup(track->group).StopAll(/*force=*/true);
        // With no sound kept, the next play call starts the loop anew instead of resuming it.
        track->sound = nullptr;
    }
}

}  // namespace Tavo::Plimsy
