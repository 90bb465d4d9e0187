#pragma once

#include <array>
#include <string_view>

#include "engine/core/function_ref.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace Tavo::ToolKit {

/// How the one touch that moves the pointer is chosen.
enum class TrackingMode {
    Engine,  ///< None is: the engine turns touches into mouse input.
    Any,     ///< One that is already down, or else a new one.
    First,   ///< A new one, until it ends.
    Last,    ///< A new one, until a newer one takes over.
};

/// When, in mode Last, a newer touch takes over.
enum class SwitchingCondition { Always, NotWhileDrag, OnCollider };

/// One emulated mouse button.
struct MouseButtonState {
    /// Copies the engine's mouse button.
    void Read(int button);
    void Press();
    void Unpress();

    std::string_view Name;
    bool IsHeld = false;
    bool IsDown = false;
    bool IsUp = false;
};

/// How hard and at what angles, in radians, a stylus is held. The mouse and fingers report defaults.
struct StylusState {
    float pressure = 1;
    float altitude = Pi / 2;
    float azimuth = 0;
};

/// Turns the mouse, or one tracked touch, into a pointer with three buttons.
class PointerTracker {
public:
    /// Reads the devices for a new frame. In mode Last, `mayTakeOver` is asked about each new touch.
    void RefreshMouseState(TrackingMode mode, FunctionRef<bool(const Touch&)> mayTakeOver);

    /// Lets the wheel change the default pressure (with left Control) and altitude (with left Shift).
    void EmulatePressureAndAngle();

    bool AnyHeld() const;
    /// A second button going down beside a held one is no new press.
    bool AnyDown() const;
    /// Only once the last button is up.
    bool AnyUp() const;

    std::array<MouseButtonState, 3> mouseButtonStates{{{"Left"}, {"Right"}, {"Middle"}}};
    Vector3 currentMousePosition{0};
    StylusState stylus;
    /// This frame's position came from the mouse or the tracked touch.
    bool mouseActivityDetected = false;
    /// Another touch took over in this frame, which releases the button until the next.
    bool resetTracking = false;

private:
    static constexpr int NoTouch = -1;

    bool IsTracking() const { return trackingID != NoTouch; }
    void ProcessMouse();
    void ProcessTouches(TrackingMode mode, FunctionRef<bool(const Touch&)> mayTakeOver);
    void StartTracking(TrackingMode mode);
    void TrackLastTouch(FunctionRef<bool(const Touch&)> mayTakeOver);
    void TrackTouches();
    void TrackTouch(const Touch& touch);
    void ResetTrackingState();

    int trackingID = NoTouch;
    StylusState defaultStylus;
    int heldButtonsCount = 0;
    int previousHeldButtonsCount = 0;
};

}  // namespace Tavo::ToolKit
