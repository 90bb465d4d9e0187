/*
 * Turns a press, its held frames and its release into game input events, from mouse button 0 or
 * from one followed finger. Both Tick methods end in the shared Press, Hold and Release, which
 * must come in that order because the latter two compare against rays that Press stored. The
 * finger version settles which finger to follow, lets repeated taps of another one take over, and
 * then feeds the followed one.
 */
#include "interaction/input/raw_inputs.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Tavo::ToolKit {

void RawGameInput::Press(Vector2 position) {
    pressTime = Time::Now();
    const InputEventArgs hits = GetHits(position);
    cacheDragRay = cacheStartRay = hits.Ray;
    OnFingerDown(*this, hits);
}

void RawGameInput::Hold(Vector2 position) {
    const InputEventArgs hits = GetHits(position);
    // Measured from the previous frame, while Release measures from the start: a slow pull may
    // raise no drag here and still be no click.
    if (float distance = 0; IsDrag(hits.Ray, cacheDragRay, distance)) RaiseDrag(distance, hits);
    cacheDragRay = hits.Ray;
}

void RawGameInput::Release(Vector2 position) {
    InputEventArgs hits = GetHits(position);
    if (float distance = 0; IsDrag(hits.Ray, cacheStartRay, distance)) return;
    hits.Ray = cacheDragRay;
    RaiseClickIfQuick(pressTime, hits);
    OnFingerUp(*this, hits);
}

void EditorInput::Tick() {
    if (!AcceptsPresses()) return;
    const ButtonState button = Input::MouseButton(0);
    if (button.wentDown) {
        Press(Input::MousePosition());
    } else if (button.held) {
        Hold(Input::MousePosition());
    } else if (button.wentUp) {
        Release(Input::MousePosition());
    }
}

void MobileInput::Tick() {
    if (!AcceptsPresses()) return;
    RecountTouchId();
    if (touchId == NoFinger) return;
    CountActiveTouch();
    for (const Touch& touch : Input::Touches()) {
        // Forgets the finger once it lifts, so a later touch with the same id can be followed.
        if (touch.IsOver()) ignoredFingersId.erase(touch.fingerId);
        if (touch.fingerId == touchId) Follow(touch);
    }
}

void MobileInput::ResetTouch() {
    touchId = NoFinger;
    ignoredFingersId.clear();
    isHold = false;
}

void MobileInput::RecountTouchId() {
    const auto touches = Input::Touches();
    // The finger may have left while this input was off or over the UI.
    if (std::ranges::count(touches, touchId, &Touch::fingerId) == 0) {
        touchId = NoFinger;
        isHold = false;
    }
    if (isHold) return;
    // An ignored finger is accepted only when it is the sole touch.
    const auto fresh = std::ranges::find_if(touches, [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && (touches.size() == 1 || !ignoredFingersId.contains(touch.fingerId));
    });
    if (fresh != touches.end()) touchId = fresh->fingerId;
}

void MobileInput::CountActiveTouch() {
    for (const Touch& touch : Input::Touches()) {
        if (!isHold || touch.fingerId == touchId || touch.phase != TouchPhase::Began) continue;
        // Taps beside the held finger add up while the gaps stay short; the one that reaches the
        // maximum takes over.
        if (Time::Now() - lastDuplicatedTapTime > DuplicationTapDelta) duplicatedTapsCount = 0;
        lastDuplicatedTapTime = Time::Now();
        if (++duplicatedTapsCount < MaxDuplicatedTapsCount) continue;

        ignoredFingersId.insert(touch.fingerId);
        duplicatedTapsCount = 0;
        EndTouch(touch);
        // Set after EndTouch, which clears it. The loop in Tick then finds this touch beginning
        // and presses with it in the same frame.
        touchId = touch.fingerId;
    }
}

void MobileInput::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return StartTouch(touch);
    if (touch.IsOver()) return EndTouch(touch);
    Hold(touch.position);
}

void MobileInput::StartTouch(const Touch& touch) {
    Press(touch.position);
    isHold = true;
}

void MobileInput::EndTouch(const Touch& touch) {
    isHold = false;
    touchId = NoFinger;
    Release(touch.position);
}

}  // namespace Tavo::ToolKit
