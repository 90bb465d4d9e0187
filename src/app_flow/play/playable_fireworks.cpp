/*
 * Drives the shared fireworks entry point as a character's show. Initialize must come first, as it
 * fetches the entry point that Play uses.
 */
#include "app_flow/play/playable_fireworks.h"

#include "fireworks/entry/fireworks_entry_point.h"

namespace Tavo::Plimsy {

void PlayableFireworks::Initialize() {
    fireworksEntryPoint = FireworksEntryPoint::Instance();
    fireworksEntryPoint->CreateProcess(FireworksEntryData(sceneObject()));
}

void PlayableFireworks::Play(Action onPlayEnded) {
    ShowEvent& ended = fireworksEntryPoint->readyToRestart;
    // The flag flips on the first call, so replays add no second handler.
    if (!std::exchange(isSubscribed, true) && onPlayEnded) {
        ended.Subscribe(this, [onFireworksFinish = std::move(onPlayEnded)](const Component&) { onFireworksFinish(); });
    }
    fireworksEntryPoint->StartProcess();
}

void PlayableFireworks::Unload() {
    ClearShow();
    Destroy(sceneObject());
}

void PlayableFireworks::ClearShow() {
    // Emptying the field first makes a repeat call harmless, as when WhenDestroyed follows Unload.
    const Ref<FireworksEntryPoint> show = std::exchange(fireworksEntryPoint, nullptr);
    if (!show) return;
    show->readyToRestart.Unsubscribe(this);
    show->ClearProcess();
}

}  // namespace Tavo::Plimsy
