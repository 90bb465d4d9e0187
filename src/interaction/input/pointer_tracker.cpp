/*
 * Feeds three emulated buttons, a position and a stylus state from the mouse or from one tracked
 * touch. RefreshMouseState picks the source for the frame: a held mouse button or mode Engine
 * leads to the mouse, anything else to the touches. On the touch path the down and up edges come
 * from each button's previous value, so a second refresh in one frame would lose them. AnyDown and
 * AnyUp reduce the three buttons to a single press.
 */
#include "interaction/input/pointer_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/input/input.h"

namespace Tavo::ToolKit {
namespace {

constexpr float StepPerNotch = 0.1f;
constexpr float MaxPressure = 2;

/// The touches that tracking could start with.
struct Candidates {
    const Touch* newest = nullptr;
    const Touch* oldest = nullptr;
};

// List order decides, not time: newest is the last listed touch that begins in this frame, oldest
// the first that was already down.
Candidates FindTouches() {
    Candidates found;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            found.newest = &touch;
        } else if (!touch.IsOver() && !found.oldest) {
            found.oldest = &touch;
        }
    }
    return found;
}

}  // namespace

void MouseButtonState::Read(int button) {
    const ButtonState state = Input::MouseButton(button);
    *this = {Name, state.held, state.wentDown, state.wentUp};
}

// The new value is built from the old one before it is stored, so IsDown holds only for the first
// of several presses in a row.
void MouseButtonState::Press() { *this = {.Name = Name, .IsHeld = true, .IsDown = !IsHeld}; }
void MouseButtonState::Unpress() { *this = {.Name = Name, .IsUp = IsHeld}; }

void PointerTracker::RefreshMouseState(TrackingMode mode, FunctionRef<bool(const Touch&)> mayTakeOver) {
    // Switched off outside mode Engine, or a touch would also count as a held mouse button below
    // and bypass the tracking.
    Input::SetTouchSimulatesMouse(mode == TrackingMode::Engine);
    resetTracking = false;
    mouseActivityDetected = false;

    const bool mouseHeld = Input::MouseButton(0).held || Input::MouseButton(1).held || Input::MouseButton(2).held;
    // Outside mode Engine, the release of the last mouse button lands on the touch path; with no
    // touch down, Unpress there reports it.
    if (mouseHeld || mode == TrackingMode::Engine) {
        ProcessMouse();
    } else {
        ProcessTouches(mode, mayTakeOver);
    }
    const auto held = std::ranges::count_if(mouseButtonStates, &MouseButtonState::IsHeld);
    previousHeldButtonsCount = std::exchange(heldButtonsCount, static_cast<int>(held));
}

void PointerTracker::EmulatePressureAndAngle() {
    if (Input::WheelDelta() == Vector2(0)) return;
    const float step = Input::WheelDelta().y * StepPerNotch;
    if (Input::KeyState(Key::LeftControl).held) {
        defaultStylus.pressure = Clamp(defaultStylus.pressure + step, 0, MaxPressure);
        EngineLog::Info(Format("touchPressure = {0}", defaultStylus.pressure));
    }
    if (Input::KeyState(Key::LeftShift).held) {
        defaultStylus.altitude = Clamp(defaultStylus.altitude + step, 0, Pi / 2);
        EngineLog::Info(Format("touchAltitude = {0}", defaultStylus.altitude));
    }
}

bool PointerTracker::AnyHeld() const { return std::ranges::any_of(mouseButtonStates, &MouseButtonState::IsHeld); }

bool PointerTracker::AnyDown() const {
    return previousHeldButtonsCount == 0 && std::ranges::any_of(mouseButtonStates, &MouseButtonState::IsDown);
}

bool PointerTracker::AnyUp() const {
    return !AnyHeld() && std::ranges::any_of(mouseButtonStates, &MouseButtonState::IsUp);
}

void PointerTracker::ProcessMouse() {
    currentMousePosition = Input::MousePosition();
    mouseActivityDetected = true;
    for (int button = 0; button < MouseButtonCount; ++button) mouseButtonStates[button].Read(button);
    stylus = defaultStylus;
    trackingID = NoTouch;
}

void PointerTracker::ProcessTouches(TrackingMode mode, FunctionRef<bool(const Touch&)> mayTakeOver) {
    if (Input::Touches().empty()) {
        trackingID = NoTouch;
    } else if (!IsTracking()) {
        StartTracking(mode);
    } else if (mode == TrackingMode::Last) {
        TrackLastTouch(mayTakeOver);
    }
    // A takeover skips this frame's press, so button 0 goes up now and down again in the next
    // frame, at the new touch's position.
    if (IsTracking() && !resetTracking) TrackTouches();
    if (!IsTracking() || resetTracking) ResetTrackingState();
    mouseButtonStates[1].Unpress();
    mouseButtonStates[2].Unpress();
}

void PointerTracker::StartTracking(TrackingMode mode) {
    const auto [newest, oldest] = FindTouches();
    // Modes First and Last wait for a touch that begins; fingers already down leave the pointer
    // untracked.
    if (const Touch* chosen = mode == TrackingMode::Any && oldest ? oldest : newest) trackingID = chosen->fingerId;
}

void PointerTracker::TrackLastTouch(FunctionRef<bool(const Touch&)> mayTakeOver) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began || !mayTakeOver(touch)) continue;
        trackingID = touch.fingerId;
        resetTracking = true;
    }
}

void PointerTracker::TrackTouches() {
    const auto touches = Input::Touches();
    if (const auto tracked = std::ranges::find(touches, trackingID, &Touch::fingerId); tracked != touches.end()) {
        TrackTouch(*tracked);
        // The final position is taken before tracking stops, so the release is reported where the
        // finger left.
        if (tracked->IsOver()) trackingID = NoTouch;
    }
    if (IsTracking()) mouseButtonStates[0].Press();
}

void PointerTracker::TrackTouch(const Touch& touch) {
    mouseActivityDetected = true;
    currentMousePosition = Vector3(touch.position, 0);
    const bool isStylus = touch.type == TouchType::Stylus;
    stylus = isStylus ? StylusState{touch.pressure, touch.altitudeAngle, touch.azimuthAngle} : defaultStylus;
}

void PointerTracker::ResetTrackingState() {
    mouseButtonStates[0].Unpress();
    stylus = defaultStylus;
}

}  // namespace Tavo::ToolKit
