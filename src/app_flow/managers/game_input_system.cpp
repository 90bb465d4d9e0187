/*
 * Turns global finger events into calls on one listener. The press picks the listener and stores
 * it in clickListener; the release goes to that stored one without a new hit test. Initialize must
 * precede Unload, which uses the stored input.
 */
#include "app_flow/managers/game_input_system.h"

#include <utility>

namespace Tavo::Plimsy {

void GameInputSystem::Initialize(Ref<IGameInput> gameInput) {
    input = std::move(gameInput);
    input->OnFingerDown.Subscribe(this, &GameInputSystem::OnFingerDown);
    input->OnFingerUp.Subscribe(this, &GameInputSystem::OnFingerUp);
}

void GameInputSystem::Unload() {
    input->OnFingerDown.Unsubscribe(this);
    input->OnFingerUp.Unsubscribe(this);
    Destroy(sceneObject());
}

void GameInputSystem::OnFingerDown(IGameInput&, const InputEventArgs& args) {
    // Only the first hit is considered: if it has no listener, those after it are not tried.
    if (args.Hit2D.empty() || !args.Hit2D.front()) return;
    if (const auto touched = args.Hit2D.front().collider->GetComponent<IClickListener>()) {
        clickListener = touched;
        touched->OnFingerDown();
    }
}

void GameInputSystem::OnFingerUp(IGameInput&, const InputEventArgs&) {
    // The field is emptied before the call, so one press gives at most one release.
    if (const auto touched = std::exchange(clickListener, nullptr)) touched->OnFingerUp();
}

}  // namespace Tavo::Plimsy
