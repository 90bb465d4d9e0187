/*
 * Replays queued device events into a snapshot for each frame. Push only stores an event; Advance
 * keeps the current state as the one before, then offers the pending events to Apply, which takes
 * an event in or leaves it queued for the next frame. Comparing the two states yields presses and
 * releases. Touches also steer the mouse position and may hold button 0.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Tavo {
namespace {

std::size_t IndexOf(Key key) { return static_cast<std::size_t>(key); }

bool IsMouseButton(int button) { return button >= 0 && button < MouseButtonCount; }

}  // namespace

void InputState::Push(InputEvent event) { pending.push_back(std::move(event)); }

// The releases only take effect at the next Advance, so they are seen as wentUp like any other.
// The stick has no press to end and is centred at once.
void InputState::ReleaseAll() {
    // Presses that still wait are dropped with the rest: their releases may never be reported.
    pending.clear();
    for (int key = 0; key < KeyCount; ++key) {
        if (keys[key]) Push(KeyEvent{static_cast<Key>(key), false});
    }
    for (int button = 0; button < MouseButtonCount; ++button) {
        if (buttons[button]) Push(MouseButtonEvent{button, false, mousePosition});
    }
    for (std::size_t i = 0; i < touches.size(); ++i) {
        TouchEvent cancel{contacts[i], touches[i]};
        cancel.touch.phase = TouchPhase::Canceled;
        Push(cancel);
    }
    stick = {0, 0};
}

void InputState::Advance() {
    // These copies must be made before events are applied: Apply compares with them to see what
    // has already changed in this frame.
    keysBefore = keys;
    buttonsBefore = buttons;
    touchedBefore = IsTouched();
    mouseWaiting = false;
    typedText.clear();
    wheelDelta = {0, 0};
    AgeTouches();

    // Events that wait keep their order. Down, up and down of one key within a single frame are
    // spread over three frames.
    std::erase_if(pending, [this](const InputEvent& event) {
        return std::visit([this](const auto& kind) { return Apply(kind); }, event);
    });
    FollowTouchWithMouse();
}

ButtonState InputState::KeyState(Key key) const {
    return ButtonState::Between(keysBefore.test(IndexOf(key)), keys.test(IndexOf(key)));
}

// If Enter goes up in the frame in which Space goes down, the group was held and still is, so
// neither wentUp nor wentDown is set.
ButtonState InputState::KeyState(std::span<const Key> alternatives) const {
    const auto anyOf = [&](const std::bitset<KeyCount>& held) {
        return std::ranges::any_of(alternatives, [&](Key key) { return held.test(IndexOf(key)); });
    };
    return ButtonState::Between(anyOf(keysBefore), anyOf(keys));
}

ButtonState InputState::MouseButtonState(int button) const {
    if (!IsMouseButton(button)) return {};
    const bool byTouch = touchHoldsMouseButton && button == 0;
    return ButtonState::Between(buttonsBefore[button] || (byTouch && touchedBefore),
                                buttons[button] || (byTouch && IsTouched()));
}

// Down at one place, a move and up at another: the first frame takes the press and holds back the
// move, and mouseWaiting then holds back the release too, so that it cannot overtake the move.
bool InputState::Apply(const MouseMoveEvent& event) {
    if (buttons != buttonsBefore) mouseWaiting = true;
    if (mouseWaiting) return false;
    mousePosition = event.position;
    return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
    // Taken without effect; answering false would keep the event in the queue forever.
    if (!IsMouseButton(event.button)) return true;
    if (buttons[event.button] != buttonsBefore[event.button]) mouseWaiting = true;
    if (mouseWaiting) return false;
    buttons[event.button] = event.down;
    mousePosition = event.position;
    if (event.down) lastPointerWasTouch = false;
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    wheelDelta += event.delta;
    return true;
}

bool InputState::Apply(const KeyEvent& event) {
    const std::size_t key = IndexOf(event.key);
    if (keys.test(key) != keysBefore.test(key)) return false;
    keys.set(key, event.down);
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    typedText += event.text;
    return true;
}

bool InputState::Apply(const StickEvent& event) {
    (event.axis == 0 ? stick.x : stick.y) = event.value;
    return true;
}

bool InputState::Apply(const TouchEvent& event) {
    const auto known = std::ranges::find(contacts, event.contact);
    if (known == contacts.end()) {
        // With multiTouch off, a finger turned away here stays unknown, so its later moves and its
        // release are dropped as well.
        if (event.touch.phase == TouchPhase::Began && (multiTouch || !IsTouched())) BeginTouch(event);
        return true;
    }

    Touch& touch = touches[static_cast<std::size_t>(known - contacts.begin())];
    if (touch.phase == TouchPhase::Began || touch.IsOver()) return false;
    if (event.touch.phase == TouchPhase::Began) {
        touch.phase = TouchPhase::Canceled;  // Its release was lost.
        // The new landing waits until AgeTouches has removed the old touch, and then begins a
        // touch of its own.
        return false;
    }

    const Touch before = std::exchange(touch, event.touch);
    touch.fingerId = before.fingerId;
    // Moves within one frame add up: from 100 to 110 and then to 115 gives 15.
    touch.deltaPosition = before.deltaPosition + (touch.position - before.position);
    if (!touch.IsOver()) touch.phase = TouchPhase::Moved;
    return true;
}

void InputState::AgeTouches() {
    // Runs backwards so that erasing does not shift entries still to be visited. Both lists lose
    // the same index and stay parallel.
    for (std::ptrdiff_t i = std::ssize(touches) - 1; i >= 0; --i) {
        if (!touches[static_cast<std::size_t>(i)].IsOver()) continue;
        touches.erase(touches.begin() + i);
        contacts.erase(contacts.begin() + i);
    }
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
}

void InputState::BeginTouch(const TouchEvent& event) {
    Touch touch = event.touch;
    touch.deltaPosition = {0, 0};
    // With 0 and 2 taken, the search stops at 1. A touch that ended in this frame still occupies
    // its number.
    touch.fingerId = 0;
    while (std::ranges::find(touches, touch.fingerId, &Touch::fingerId) != touches.end()) ++touch.fingerId;
    touches.push_back(touch);
    contacts.push_back(event.contact);
    lastPointerWasTouch = true;
}

// The newest touch leads, so that a resting hand does not hide a tap. It takes over from an older one only in its
// second frame, so that the press which it interrupts ends in its own place.
void InputState::FollowTouchWithMouse() {
    // A held mouse button outranks touches, so a finger cannot pull the pointer away during a
    // drag.
    if (touches.empty() || buttons.any()) return;
    const auto settled = std::find_if(touches.rbegin(), touches.rend(),
                                      [](const Touch& touch) { return touch.phase != TouchPhase::Began; });
    mousePosition = settled != touches.rend() ? settled->position : touches.back().position;
}

bool InputState::IsTouched() const { return !std::ranges::all_of(touches, &Touch::IsOver); }

}  // namespace Tavo
