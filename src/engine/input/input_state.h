#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace Tavo {

/// The mouse arrived at a screen position.
struct MouseMoveEvent {
    Vector2 position;
};

/// A mouse button went down or up.
struct MouseButtonEvent {
    int button;
    bool down;
    Vector2 position;
};

/// The wheel turned by a number of notches.
struct WheelEvent {
    Vector2 delta;
};

/// A key went down or up.
struct KeyEvent {
    Key key;
    bool down;
};

/// Characters were typed.
struct TextEvent {
    std::string text;
};

/// One axis (0 right, 1 up) of a game controller's stick took a value from -1 to 1.
struct StickEvent {
    int axis;
    float value;
};

/// A finger or stylus landed, moved or left. The touch's id and delta are filled in by the receiver.
struct TouchEvent {
    std::int64_t contact;  ///< The system's own number for this finger.
    Touch touch;
};

using InputEvent =
    std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent, StickEvent, TouchEvent>;

/// Turns a stream of device events into one steady snapshot for each frame.
///
/// A key, the mouse or a finger goes down or up at most once a frame, and stays where it did so; whatever it does next
/// waits for the next frame. So the quickest tap is seen as a press and then a release, each in its own place.
class InputState {
public:
    void Push(InputEvent event);

    /// Queues the end of every press: keys and buttons go up, touches are cancelled.
    void ReleaseAll();

    /// Takes the snapshot of a new frame.
    void Advance();

    ButtonState KeyState(Key key) const;
    /// The state of several keys that act as one button.
    ButtonState KeyState(std::span<const Key> alternatives) const;
    bool AnyKeyHeld() const { return keys.any(); }
    bool AnyKeyWentDown() const { return (keys & ~keysBefore).any(); }
    const std::string& TypedText() const { return typedText; }
    Vector2 Stick() const { return stick; }

    ButtonState MouseButtonState(int button) const;
    Vector2 MousePosition() const { return mousePosition; }
    Vector2 WheelDelta() const { return wheelDelta; }

    /// In the order in which they began.
    std::span<const Touch> Touches() const { return touches; }
    bool LastPointerWasTouch() const { return lastPointerWasTouch; }

    bool multiTouch = true;
    bool touchHoldsMouseButton = true;

private:
    // Each answers false when its event has to wait for the next frame.
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const StickEvent& event);
    bool Apply(const TouchEvent& event);

    void AgeTouches();
    void BeginTouch(const TouchEvent& event);
    void FollowTouchWithMouse();
    bool IsTouched() const;

    std::vector<InputEvent> pending;

    std::bitset<KeyCount> keys, keysBefore;
    std::string typedText;
    Vector2 stick{0, 0};

    std::bitset<MouseButtonCount> buttons, buttonsBefore;
    bool mouseWaiting = false;
    Vector2 mousePosition{0, 0};
    Vector2 wheelDelta{0, 0};

    std::vector<Touch> touches;
    std::vector<std::int64_t> contacts;  ///< Parallel to `touches`.
    bool touchedBefore = false;
    bool lastPointerWasTouch = false;
};

}  // namespace Tavo
