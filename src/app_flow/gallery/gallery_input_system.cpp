/*
 * Turns finger events from the game input into calls on the gallery tile that lies in focus under
 * the finger. A press or click that finds such a tile stores it in `scrollClickProvider`, and the
 * next release goes to that stored tile wherever the finger is by then. `Initialize` subscribes to
 * the events and `Unload` takes the subscriptions back.
 */
#include "app_flow/gallery/gallery_input_system.h"

#include "app_flow/gallery/tiles/character_scroll_object.h"
#include "interaction/input/game_input.h"

namespace Tavo::Plimsy {
namespace {

/// Unset unless the nearest hit is a tile in focus.
Ref<IScrollClickProvider> FocusedTileAt(const InputEventArgs& event) {
    if (event.Hit2D.empty() || !event.Hit2D.front()) return nullptr;
    const auto tile = event.Hit2D.front().collider->GetComponent<IScrollClickProvider>();
    return tile && tile->IsInFocus() ? tile : nullptr;
}

}  // namespace

void GalleryInputSystem::Initialize(Ref<IGameInput> gameInput) {
    input = std::move(gameInput);
    const auto passOn = [this](void (IClickListener::*message)()) {
        return [this, message](IGameInput&, const InputEventArgs& event) {
            if (const auto tile = FocusedTileAt(event)) {
                scrollClickProvider = tile;
                (*tile.*message)();
            }
        };
    };
    input->OnFingerDown.Subscribe(this, passOn(&IClickListener::OnFingerDown));
    input->OnClick.Subscribe(this, passOn(&IClickListener::OnClick));
    input->OnFingerUp.Subscribe(this, [this](IGameInput&, const InputEventArgs&) {
        // Emptied before the call, so a stored tile hears of one release at most. The focus is
        // asked again because it may have moved on since the press.
        const auto tile = std::exchange(scrollClickProvider, nullptr);
        if (tile && tile->IsInFocus()) tile->OnFingerUp();
    });
}

void GalleryInputSystem::Unload() {
    if (input) {
        input->OnFingerDown.Unsubscribe(this);
        input->OnClick.Unsubscribe(this);
        input->OnFingerUp.Unsubscribe(this);
    }
    Destroy(sceneObject());
}

}  // namespace Tavo::Plimsy
