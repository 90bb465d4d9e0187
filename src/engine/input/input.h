#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace Tavo {

class InputState;

/// Keys, mouse and touches as they were when the frame began. Positions are screen pixels from the bottom left.
namespace Input {

ButtonState KeyState(Key key);
bool AnyKeyHeld();
bool AnyKeyWentDown();
/// The characters typed since the frame before, in UTF-8.
const std::string& TypedText();

/// "Horizontal" (right is positive) or "Vertical" (up is positive), from -1 to 1 and unsmoothed; 0 for other names.
float Axis(std::string_view name);
/// "Submit"; a button of any other name is never pressed.
ButtonState VirtualButton(std::string_view name);

/// Button 0 (left), 1 (right) or 2 (middle); any other is never pressed.
ButtonState MouseButton(int button);
/// Follows the newest touch too, up to and including the frame in which it ends. z is 0.
Vector3 MousePosition();
/// Notches turned since the frame before; y is positive away from the user.
Vector2 WheelDelta();

/// In the order in which they began; valid until the next frame.
std::span<const Touch> Touches();
/// Whether the pointer last pressed was a touch; false at start.
bool TouchSupported();

/// While off, a finger that lands beside another is ignored for as long as it stays. On at start.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// While on, any touch holds mouse button 0. On at start.
bool TouchSimulatesMouse();
void SetTouchSimulatesMouse(bool enabled);

/// The state behind all of the above, for the event pump to feed.
InputState& State();

}  // namespace Input
}  // namespace Tavo
