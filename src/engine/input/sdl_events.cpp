/*
 * Translates between SDL's events and the engine's own. On the way in, codes are looked up in
 * binding tables, positions become screen pixels, and events that SDL makes up from another device
 * are dropped so that nothing is counted twice. On the way out, keys become ordinary SDL events,
 * while touches travel as raw bytes inside an event type registered at run time. ToInputEvent
 * reads both kinds back.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/math/scalar.h"
#include "engine/platform/screen.h"

namespace Tavo {
namespace {

/// A run of SDL's codes that stand for a run of keys.
struct Binding {
    int code;
    Key key;
    // Codes and keys count up together from the first pair, so a run must have the same order on
    // both sides.
    int count = 1;
};

// Where several codes share a key, the first row is the one CodeOf finds: Enter becomes
// SDLK_RETURN, and Escape becomes SDLK_ESCAPE rather than the back key.
constexpr Binding Keyboard[] = {
    {SDLK_a, Key::A, 26},
    {SDLK_F1, Key::F1, 12},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SELECT, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
};

constexpr Binding Controller[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_A, Key::PadConfirm},      {SDL_CONTROLLER_BUTTON_B, Key::Escape},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},
};

// A stick rests a little off centre and seldom reaches its very end.
constexpr float StickDeadZone = 0.25f;
// Tilts between the two limits are stretched over the whole range: 0.575 lies halfway from 0.25 to
// 0.9 and reads as 0.5.
constexpr float StickFullTilt = 0.9f;

/// Our own kind of SDL event.
struct OwnTouchEvent {
    // Must stay first, so that the type lies where SDL looks for it in every event.
    SDL_CommonEvent common;
    std::int64_t contact;
    TouchPhase phase;
    TouchType type;
    float x, y, pressure, altitude, azimuth;
};
// A larger struct would be copied past the end of the SDL_Event.
static_assert(sizeof(OwnTouchEvent) <= sizeof(SDL_Event));

// Registered once and remembered, because each call to SDL_RegisterEvents hands out a new number
// and a posted touch would no longer be recognised.
Uint32 OwnTouchEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

// SDLK_c lies 2 past SDLK_a, so it gives the key 2 past Key::A, which is Key::C.
Key KeyOf(std::span<const Binding> bindings, int code) {
    for (const auto& [first, key, count] : bindings) {
        if (code >= first && code < first + count) return static_cast<Key>(static_cast<int>(key) + code - first);
    }
    return Key::Other;
}

// The reverse of KeyOf. Key::Other is in no table and gives nothing.
std::optional<int> CodeOf(std::span<const Binding> bindings, Key wanted) {
    for (const auto& [first, key, count] : bindings) {
        const int index = static_cast<int>(wanted) - static_cast<int>(key);
        if (index >= 0 && index < count) return first + index;
    }
    return std::nullopt;
}

// The index in Buttons is the engine's number: SDL counts the right button as 3, here it is 1.
// Clicks that SDL derives from touches are skipped, since the finger events arrive as well.
std::optional<InputEvent> ReadMouseButton(const SDL_MouseButtonEvent& event) {
    constexpr Uint8 Buttons[MouseButtonCount] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const auto* button = std::ranges::find(Buttons, event.button);
    if (event.which == SDL_TOUCH_MOUSEID || button == std::end(Buttons)) return std::nullopt;
    return MouseButtonEvent{static_cast<int>(button - Buttons), event.type == SDL_MOUSEBUTTONDOWN,
                            Screen::FromWindow(Vector2(event.x, event.y))};
}

std::optional<InputEvent> ReadStick(const SDL_ControllerAxisEvent& event) {
    const float tilt = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // The dead zone is measured on the size of the tilt alone, and the sign is put back
    // afterwards.
    const float value = Sign(tilt) * InverseLerp(StickDeadZone, StickFullTilt, std::abs(tilt));
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) return StickEvent{0, value};
    // SDL's vertical axis grows downwards, the engine's upwards. Other axes, such as the right
    // stick and the triggers, give nothing.
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) return StickEvent{1, -value};
    return std::nullopt;
}

// SDL 2 tells a stylus from a finger only by the name of its device.
bool IsStylus(SDL_TouchID device) {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        const char* name = SDL_GetTouchDevice(i) == device ? SDL_GetTouchName(i) : nullptr;
        // A device whose name mentions both counts as a finger.
        if (name) return SDL_strcasestr(name, "stylus") && !SDL_strcasestr(name, "finger");
    }
    return false;
}

// Turns away touches that SDL derives from the mouse, and those on trackpads, whose device types
// come after SDL_TOUCH_DEVICE_DIRECT. The contact joins both numbers: finger 3 on device 2 becomes
// 3 + 2 * 2^32, so equal finger numbers on two devices stay apart.
std::optional<InputEvent> ReadFinger(const SDL_TouchFingerEvent& event) {
    const bool onTouchPad =
        SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (event.touchId == SDL_MOUSE_TOUCHID || onTouchPad) return std::nullopt;

    Touch touch;
    touch.phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                  : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                               : TouchPhase::Moved;
    touch.type = IsStylus(event.touchId) ? TouchType::Stylus : TouchType::Finger;
    touch.position = Screen::FromWindowFraction({event.x, event.y});
    touch.pressure = event.pressure;
    // Each device numbers its own fingers.
    return TouchEvent{event.fingerId ^ (event.touchId << 32), touch};
}

// The position is already in screen pixels and is not converted again. The id and the delta keep
// their defaults until InputState fills them in.
TouchEvent ReadOwnTouch(const SDL_Event& event) {
    OwnTouchEvent own;
    std::memcpy(&own, &event, sizeof own);
    return {own.contact,
            {.phase = own.phase,
             .type = own.type,
             .position = {own.x, own.y},
             .pressure = own.pressure,
             .altitudeAngle = own.altitude,
             .azimuthAngle = own.azimuth}};
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A repeat is no new press. Let through, it would press a key again that ReleaseAll
            // had let go while the finger stayed on it.
            if (event.key.repeat) return std::nullopt;
            return KeyEvent{KeyOf(Keyboard, event.key.keysym.sym), event.type == SDL_KEYDOWN};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return KeyEvent{KeyOf(Controller, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN};
        case SDL_CONTROLLERAXISMOTION: return ReadStick(event.caxis);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return MouseMoveEvent{Screen::FromWindow(Vector2(event.motion.x, event.motion.y))};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReadMouseButton(event.button);
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ReadFinger(event.tfinger);
        default:
            // The number is only known at run time, so it cannot be a case label.
            if (event.type == OwnTouchEventType()) return ReadOwnTouch(event);
            return std::nullopt;
    }
}

SDL_Event ToSdlEvent(const TouchEvent& source) {
    const Touch& touch = source.touch;
    const OwnTouchEvent own{{OwnTouchEventType()}, source.contact,   touch.phase,    touch.type,
                            touch.position.x,      touch.position.y, touch.pressure, touch.altitudeAngle,
                            touch.azimuthAngle};
    // Zeroed first, so that the bytes beyond the smaller struct are defined.
    SDL_Event event{};
    std::memcpy(&event, &own, sizeof own);
    return event;
}

// A key found in both tables, such as Escape, goes out as a keyboard event. One found in neither
// is sent as SDLK_UNKNOWN, which KeyOf reads as Key::Other.
SDL_Event ToSdlEvent(const KeyEvent& key) {
    SDL_Event event{};
    const std::optional<int> onKeyboard = CodeOf(Keyboard, key.key);
    const std::optional<int> onController = CodeOf(Controller, key.key);
    if (onController && !onKeyboard) {
        event.type = key.down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = static_cast<Uint8>(*onController);
    } else {
        event.type = key.down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = onKeyboard.value_or(SDLK_UNKNOWN);
    }
    return event;
}

}  // namespace Tavo
