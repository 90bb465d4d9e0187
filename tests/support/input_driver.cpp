/*
 * Turns a test's gestures into input events. Mouse, finger, wheel, key, text, stick and window
 * events go through SDL's queue, while stylus contacts and cancelled fingers are posted straight
 * to EventPump. The driver remembers the last mouse, finger and stylus positions, so releases need
 * none. Single-event methods leave stepping to the caller; Tap, Click, Press, Swipe and Drag call
 * stepFrame after each event, so that every phase gets a frame of its own.
 */
#include "support/input_driver.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/input/event_pump.h"
#include "engine/input/sdl_events.h"
#include "engine/platform/screen.h"

namespace Tavo::Testing {
namespace {

// Stylus contacts share EventPump::Post with finger numbers, so a test's fingers must not use this
// value.
constexpr std::int64_t StylusContact = 1000;

SDL_Event Blank(Uint32 type) {
    SDL_Event event;
    // SDL_Event is a union, so zeroing all of it keeps leftover bytes out of the fields a caller
    // does not set.
    SDL_zero(event);
    event.type = type;
    return event;
}

void Push(SDL_Event event) {
    // A negative result is an error. Zero means that an event filter dropped the event, and that
    // passes without an exception.
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

void PushMouseButton(Uint32 type, int button, Vector2 position) {
    // Maps 0, 1 and 2 to left, right and middle, an order that differs from SDL's own numbering.
    // Another index makes at() throw.
    constexpr std::array<Uint8, MouseButtonCount> Buttons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const Vector2 point = Screen::ToWindow(position);
    SDL_Event event = Blank(type);
    event.button.button = Buttons.at(static_cast<std::size_t>(button));
    event.button.x = RoundToInt(point.x);
    event.button.y = RoundToInt(point.y);
    Push(event);
}

void PushFinger(Uint32 type, int finger, Vector2 position) {
    // SDL gives touches as fractions of the window, not pixels: x = 120 in a window 480 wide
    // becomes 0.25.
    const Vector2 fraction = Screen::ToWindow(position) / Screen::WindowSize();
    SDL_Event event = Blank(type);
    event.tfinger.fingerId = finger;
    event.tfinger.x = fraction.x;
    event.tfinger.y = fraction.y;
    event.tfinger.pressure = 1;
    Push(event);
}

void PushStick(Uint8 axis, float tilt) {
    SDL_Event event = Blank(SDL_CONTROLLERAXISMOTION);
    event.caxis.axis = axis;
    // Tilt must lie within -1 to 1: a full tilt gives 32767, and anything much larger would not
    // fit the 16-bit value.
    event.caxis.value = static_cast<Sint16>(tilt * SDL_JOYSTICK_AXIS_MAX);
    Push(event);
}

void PushWindowEvent(Uint8 what) {
    SDL_Event event = Blank(SDL_WINDOWEVENT);
    event.window.event = what;
    Push(event);
}

Touch Stylus(Vector2 position, StylusPose pose) {
    return {.type = TouchType::Stylus,
            .position = position,
            .pressure = pose.pressure,
            .altitudeAngle = pose.altitude,
            .azimuthAngle = pose.azimuth};
}

// The casts come before the division, as 1 / 4 in integers would give 0 instead of 0.25. The loops
// that use this do not run for zero frames, so steps is not 0 there.
float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

}  // namespace

InputDriver::InputDriver(std::function<void()> stepFrame) : stepFrame(std::move(stepFrame)) {}

void InputDriver::MouseMove(Vector2 position) {
    const Vector2 point = Screen::ToWindow(mouse = position);
    SDL_Event event = Blank(SDL_MOUSEMOTION);
    event.motion.x = RoundToInt(point.x);
    event.motion.y = RoundToInt(point.y);
    Push(event);
}

void InputDriver::MouseDown(Vector2 position, int button) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, button, mouse = position);
}

// Releases at the place of the last move or press.
void InputDriver::MouseUp(int button) { PushMouseButton(SDL_MOUSEBUTTONUP, button, mouse); }

void InputDriver::Wheel(float notches) {
    SDL_Event event = Blank(SDL_MOUSEWHEEL);
    event.wheel.preciseY = notches;
    Push(event);
}

void InputDriver::FingerDown(Vector2 position, int finger) {
    PushFinger(SDL_FINGERDOWN, finger, fingers[finger] = position);
}

void InputDriver::FingerMove(Vector2 position, int finger) {
    // A finger must have gone down before it moves, or at() throws.
    PushFinger(SDL_FINGERMOTION, finger, fingers.at(finger) = position);
}

void InputDriver::FingerUp(int finger) { PushFinger(SDL_FINGERUP, finger, fingers.at(finger)); }

void InputDriver::FingerCancel(int finger) {
    // SDL's down, motion and up events cannot express a cancelled touch, so this one skips the
    // queue and uses the finger's last position.
    EventPump::Post({finger, {.phase = TouchPhase::Canceled, .position = fingers.at(finger)}});
}

void InputDriver::StylusDown(Vector2 position, StylusPose pose) {
    stylus = Stylus(position, pose);
    PostStylus(TouchPhase::Began);
}

void InputDriver::StylusMove(Vector2 position, StylusPose pose) {
    stylus = Stylus(position, pose);
    PostStylus(TouchPhase::Moved);
}

void InputDriver::StylusUp() { PostStylus(TouchPhase::Ended); }

void InputDriver::PostStylus(TouchPhase phase) {
    // Only the phase changes here, so StylusUp ends the contact with the position and pose of the
    // last down or move.
    stylus.phase = phase;
    EventPump::Post({StylusContact, stylus});
}

void InputDriver::KeyDown(Key key) { Push(ToSdlEvent(KeyEvent{key, true})); }
void InputDriver::KeyUp(Key key) { Push(ToSdlEvent(KeyEvent{key, false})); }

void InputDriver::Type(const char* text) {
    SDL_Event event = Blank(SDL_TEXTINPUT);
    // The event's text field has a fixed size. Longer text is cut at a whole UTF-8 character and
    // still ends in a null.
    SDL_utf8strlcpy(event.text.text, text, sizeof event.text.text);
    Push(event);
}

void InputDriver::Stick(Vector2 tilt) {
    PushStick(SDL_CONTROLLER_AXIS_LEFTX, tilt.x);
    // SDL's vertical stick axis grows downwards, so an upward tilt of 1 is sent as -32767.
    PushStick(SDL_CONTROLLER_AXIS_LEFTY, -tilt.y);
}

void InputDriver::SetFocused(bool focused) {
    PushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void InputDriver::SetMinimized(bool minimized) {
    PushWindowEvent(minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void InputDriver::CloseWindow() { Push(Blank(SDL_QUIT)); }

// With zero frames the swipe has no moves: down, a frame, up, a frame.
void InputDriver::Tap(Vector2 position) { Swipe(position, position, 0); }

void InputDriver::Click(Vector2 position, int button) {
    MouseDown(position, button);
    stepFrame();
    MouseUp(button);
    stepFrame();
}

void InputDriver::Press(Key key) {
    KeyDown(key);
    stepFrame();
    KeyUp(key);
    stepFrame();
}

void InputDriver::Swipe(Vector2 from, Vector2 to, int frames) {
    FingerDown(from);
    stepFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 skips the starting point, where the finger already is. Four frames from
        // x = 0 to 100 visit 25, 50, 75 and 100, so the finger lifts exactly at the end.
        FingerMove(Lerp(from, to, Fraction(frame, frames)));
        stepFrame();
    }
    FingerUp();
    stepFrame();
}

void InputDriver::Drag(Vector2 from, Vector2 to, int frames) {
    MouseDown(from);
    stepFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        MouseMove(Lerp(from, to, Fraction(frame, frames)));
        stepFrame();
    }
    MouseUp();
    stepFrame();
}

}  // namespace Tavo::Testing
