/*
 * Answers the game's questions about input by forwarding them to one shared InputState. Events are
 * pushed into that state and take effect when it is advanced, so what keys and touches answer
 * changes only then. The named axes and the Submit button are put together here from fixed sets of
 * keys and the stick.
 */
#include "engine/input/input.h"

#include <array>

#include "engine/input/input_state.h"

namespace Tavo::Input {
namespace {

constexpr std::array LeftKeys{Key::Left, Key::PadLeft};
constexpr std::array RightKeys{Key::Right, Key::PadRight};
constexpr std::array DownKeys{Key::Down, Key::PadDown};
constexpr std::array UpKeys{Key::Up, Key::PadUp};
constexpr std::array SubmitKeys{Key::Enter, Key::Space, Key::PadConfirm};

// Keys outrank the stick. Opposite keys cancel out, 1 - 1 = 0, and then the stick decides, just as
// when neither side is held.
float KeysOrStick(std::span<const Key> negative, std::span<const Key> positive, float stick) {
    const int sign = int{State().KeyState(positive).held} - int{State().KeyState(negative).held};
    return sign != 0 ? static_cast<float>(sign) : stick;
}

}  // namespace

// Built on the first call, so it is ready however early the first caller runs.
InputState& State() {
    static InputState state;
    return state;
}

ButtonState KeyState(Key key) { return State().KeyState(key); }
bool AnyKeyHeld() { return State().AnyKeyHeld(); }
bool AnyKeyWentDown() { return State().AnyKeyWentDown(); }
const std::string& TypedText() { return State().TypedText(); }

float Axis(std::string_view name) {
    if (name == "Horizontal") return KeysOrStick(LeftKeys, RightKeys, State().Stick().x);
    if (name == "Vertical") return KeysOrStick(DownKeys, UpKeys, State().Stick().y);
    return 0;
}

// Space pressed while Enter is held does not press Submit again, since the keys count as one
// button.
ButtonState VirtualButton(std::string_view name) {
    return name == "Submit" ? State().KeyState(SubmitKeys) : ButtonState{};
}

ButtonState MouseButton(int button) { return State().MouseButtonState(button); }
Vector3 MousePosition() { return {State().MousePosition().x, State().MousePosition().y, 0}; }
Vector2 WheelDelta() { return State().WheelDelta(); }

std::span<const Touch> Touches() { return State().Touches(); }
bool TouchSupported() { return State().LastPointerWasTouch(); }

bool MultiTouchEnabled() { return State().multiTouch; }
void SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

bool TouchSimulatesMouse() { return State().touchHoldsMouseButton; }
void SetTouchSimulatesMouse(bool enabled) { State().touchHoldsMouseButton = enabled; }

}  // namespace Tavo::Input
