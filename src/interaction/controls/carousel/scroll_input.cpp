/*
 * Turns finger or mouse input into touches in a carousel's own frame. The input system holds one
 * state object and checks for UI in the way before asking it whether a touch begins or ends. A
 * state that finds the other device in use replaces itself in the system and passes the question
 * on. A begin has to come before positions are read, because that is when the finger to follow is
 * chosen. The states keep a bare pointer to the system, so they must not be used after it is gone.
 */
#include "interaction/controls/carousel/scroll_input.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "interaction/input/raycast_utility.h"
#include "services/app_state/app_state.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {
namespace {

/// Logs the message for `State`, and gives the answer that stands for "none".
template <class State, class Answer>
Answer Refuse(std::string_view message) {
    LogFactory::CreateFor<State>().Error(message);
    // Zero converts to false for bool and to (0, 0) for Vector2, so one template serves both kinds
    // of answer.
    return Answer(0);
}

}  // namespace

Vector2 ScrollInputState::ScreenToLocal(Vector2 screenPoint) const {
    return GlobalToLocalPosition(InputSystem->Camera->ScreenToWorld(screenPoint));
}

Vector2 ScrollInputState::GlobalToLocalPosition(Vector2 worldPoint) const {
    if (InputSystem && InputSystem->ScrollTransform) {
        return worldPoint - Vector2(InputSystem->ScrollTransform->Position());
    }
    const std::string missing = InputSystem ? "ScrollTransform == null" : "InputSystem == null";
    return Refuse<ScrollInputState, Vector2>("ScrollInputState exception " + missing + " in GlobalToLocalPosition:");
}

bool ScrollInputState::IsInTouchZone(Vector2 screenPoint) const {
    return InputSystem->TouchZone.Contains(ScreenToLocal(screenPoint));
}

bool ScrollInputState::HandOverTo(const std::shared_ptr<ScrollInputState>& next) const {
    // This drops the system's reference to the current state, so the caller must hold another one
    // until the call returns, as `ScrollInputSystem::IsTouchBegin` does.
    InputSystem->ChangeState(next);
    // Passing true stops the new state from handing straight back. With a finger down and the
    // button held, the two would otherwise replace each other without end.
    return next->IsTouchBegin(true);
}

bool ScrollInputTouchState::IsTouchBegin(bool wasUpdated) {
    if (!InputSystem) return Refuse<ScrollInputTouchState, bool>("InputSystem == null in ScrollInputTouchState");
    // A button that was already held switches the state but begins no touch, since the mouse state
    // waits for the press itself.
    if (!wasUpdated && Input::MouseButton(0).held) {
        return HandOverTo(std::make_shared<ScrollInputMouseState>(InputSystem));
    }
    for (const Touch& touch : Input::Touches()) {
        // Only the landing counts, so a finger that slides into the zone from outside starts
        // nothing.
        if (touch.phase == TouchPhase::Began && IsInTouchZone(touch.position)) {
            currentTouchId = touch.fingerId;
            return true;
        }
    }
    return false;
}

bool ScrollInputTouchState::IsTouchEnd() {
    const Touch* touch = TrackedTouch();
    if (touch && !touch->IsOver()) return false;
    // Once the finger is forgotten, a position read before the next begin comes from
    // `lastPosition`.
    currentTouchId = NoTouch;
    return true;
}

Vector2 ScrollInputTouchState::GetTouchPosition() {
    if (!InputSystem) {
        return Refuse<ScrollInputTouchState, Vector2>("InputSystem == null in ScrollInputTouchState GetTouchPosition");
    }
    if (const Touch* touch = TrackedTouch()) {
        lastPosition = ScreenToLocal(touch->position);
    } else {
        LogFactory::CreateFor<ScrollInputTouchState>().Error("Touch not found!");
    }
    return lastPosition;
}

const Touch* ScrollInputTouchState::TrackedTouch() const {
    const auto touches = Input::Touches();
    const auto found = std::ranges::find(touches, currentTouchId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool ScrollInputMouseState::IsTouchBegin(bool wasUpdated) {
    if (!InputSystem) {
        return Refuse<ScrollInputMouseState, bool>("InputSystem == null in ScrollInputMouseState IsTouchBegin");
    }
    if (!wasUpdated && !Input::Touches().empty()) {
        return HandOverTo(std::make_shared<ScrollInputTouchState>(InputSystem, GetTouchPosition()));
    }
    return Input::MouseButton(0).wentDown && IsInTouchZone(Input::MousePosition());
}

bool ScrollInputMouseState::IsTouchEnd() { return Input::MouseButton(0).wentUp; }

Vector2 ScrollInputMouseState::GetTouchPosition() {
    if (InputSystem) return ScreenToLocal(Input::MousePosition());
    return Refuse<ScrollInputMouseState, Vector2>("InputSystem == null in ScrollInputMouseState GetTouchPosition");
}

ScrollInputSystem::ScrollInputSystem(Ref<Transform> scrollTransform, Ref<Tavo::Camera> camera, RefBounds2D touchZone)
    : ScrollTransform(std::move(scrollTransform)),
      Camera(std::move(camera)),
      TouchZone(touchZone),
      appState(AppState::Instance()) {
    // This is just the starting choice; `IsTouchBegin` swaps the state when the other device comes
    // into use.
    if (Input::TouchSupported()) {
        state = std::make_shared<ScrollInputTouchState>(this);
    } else {
        state = std::make_shared<ScrollInputMouseState>(this);
    }
}

bool ScrollInputSystem::IsTouchBegin() {
    // The state may replace itself, and must outlive that.
    const std::shared_ptr<ScrollInputState> asked = state;
    // A press made while blocked is lost and not delayed, because both states accept it only in
    // the frame in which it lands.
    return !IsTouchBlocked() && asked->IsTouchBegin(false);
}

bool ScrollInputSystem::IsTouchBlocked() const {
    // Any view mode but the zero value blocks. Without an app state, only the pointer check
    // counts.
    return IsTouchOverUI() || (appState && appState->UIViewMode() != VornAppUIViewMode{});
}

bool ScrollInputSystem::IsTouchOverUI() { return IsAnyPointerOverUI(); }

}  // namespace Tavo::ToolKit
