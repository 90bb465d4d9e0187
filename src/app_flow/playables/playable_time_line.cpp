/*
 * Plays a timeline as a show, with extra objects switched on around it. The director's Stopped
 * event leads to EndPlay, which reports the end and then hides those objects.
 */
#include "app_flow/playables/playable_time_line.h"

#include "engine/animation/timeline_player.h"
#include "scenario/focus_camera/super_cam2.h"

namespace Tavo::Plimsy {

void PlayableTimeLine::Describe(Type<PlayableTimeLine>& type) {
    type.Field("director", &PlayableTimeLine::director)
        .Field("focusZone", &PlayableTimeLine::focusZone)
        .Field("objectsToEnable", &PlayableTimeLine::objectsToEnable);
}

void PlayableTimeLine::Play(Action onPlayEnded) {
    SuperCam2::instance()->Focuson({.time = 0.01f, .size = 1, .noint = true, .hpos = -1, .vpos = -1}, {sceneObject()});
    // The callback is replaced on every call, while the subscription is made once, so a replay
    // reports one end and to the newest callback.
    onPlayableDirectorFinished = std::move(onPlayEnded);
    if (!std::exchange(isSubscribed, true)) director->Stopped.Subscribe(this, &PlayableTimeLine::EndPlay);
    director->Play();
    SetObjectsActive(true);
}

void PlayableTimeLine::EndPlay() {
    if (const Action finished = onPlayableDirectorFinished) finished();
    SetObjectsActive(false);
}

void PlayableTimeLine::SetObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : objectsToEnable) {
        // Entries of the list may be unset and are passed over.
        if (object) object->SetActive(active);
    }
}

void PlayableTimeLine::Stop() { director->Stop(); }

void PlayableTimeLine::Unload() {
    director->Stopped.Unsubscribe(this);
    isSubscribed = false;
}

}  // namespace Tavo::Plimsy
