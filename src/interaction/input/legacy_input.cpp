/*
 * Turns button 0 into finger-down, drag, click and finger-up events, with each frame's pointer
 * step adding to a travelled length that decides between drag and click.
 */
#include "interaction/input/legacy_input.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "interaction/input/input_mt.h"

namespace Tavo::ToolKit {

void LegacyInput::Tick() {
    // Handled before the gate below, so the back button works while presses are refused.
    if (Input::KeyState(Key::Escape).wentDown) HandleBackButtonDown();
    if (!AcceptsPresses()) return;
    if (InputMT::GetMouseButtonDown(0)) {
        OnButtonDown();
    } else if (InputMT::GetMouseButton(0)) {
        OnButtonHold();
    } else if (InputMT::GetMouseButtonUp(0)) {
        OnButtonUp();
    }
}

void LegacyInput::OnButtonDown() {
    pressTime = Time::Now();
    dragDistance = 0;
    previousPos = Input::MousePosition();
    OnFingerDown(*this, GetHits(previousPos));
}

void LegacyInput::OnButtonHold() {
    if (IsDrag(Input::MousePosition())) RaiseDrag(dragDistance, GetHits(Input::MousePosition()));
}

void LegacyInput::OnButtonUp() {
    const InputEventArgs hits = GetHits(Input::MousePosition());
    // IsDrag also adds the last step, so it must run before the length is cleared.
    if (!IsDrag(Input::MousePosition())) RaiseClickIfQuick(pressTime, hits);
    OnFingerUp(*this, hits);
    dragDistance = 0;
}

bool LegacyInput::IsDrag(Vector3 newPos) {
    dragDistance += Distance(newPos, std::exchange(previousPos, newPos));
    return dragDistance > Data().MinDragDistance;
}

}  // namespace Tavo::ToolKit
