/*
 * Turns one press at a time into gestures. `Gestures::Update` picks up a new touch or mouse press,
 * passes its position to the recognisers in the frames that follow, and finally tells them that it
 * ended. The base class keeps place, time and state, while each kind decides in `WhileHeld` and
 * `WhenLifted` whether to recognise or fail. Until the press ends, other fingers are ignored.
 */
#include "engine/gestures/gestures.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/engine_log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Tavo {

void GestureRecognizer::Begin(Vector2 position) {
    // Only the starting point is tested against the frame; the press may leave it later.
    state = !boundaryFrame || boundaryFrame->Contains(position) ? GestureState::Possible : GestureState::Failed;
    startLocation = location = position;
    startTime = Time::PreciseRealNow();
}

void GestureRecognizer::Move(Vector2 position) {
    location = position;
    if (IsFollowing()) WhileHeld();
}

// The state is already `Idle` when `WhenLifted` runs, so overrides must judge by `reached`.
void GestureRecognizer::End(bool cancelled) { WhenLifted(std::exchange(state, GestureState::Idle), cancelled); }

void GestureRecognizer::Recognize() {
    // Set before the event, so a handler sees the new state and can still call `Fail`.
    state = GestureState::Recognized;
    Recognized();
}

Vector2 GestureRecognizer::OffsetInCm() const { return (location - startLocation) / Gestures::PixelsPerCm(); }

float GestureRecognizer::SecondsHeld() const { return static_cast<float>(Time::PreciseRealNow() - startTime); }

void TapGesture::WhileHeld() {
    if (SecondsHeld() > maxSeconds || Length(OffsetInCm()) > maxMovementCm) Fail();
}

void TapGesture::WhenLifted(GestureState reached, bool cancelled) {
    // `Update` calls `Move` before `End`, so a press that became too long or strayed too far has
    // already failed.
    if (reached == GestureState::Possible && !cancelled) Recognize();
}

void SwipeGesture::WhileHeld() {
    if (State() == GestureState::Recognized) return;
    const Vector2 offset = OffsetInCm();
    if (SecondsHeld() > maxSeconds || std::abs(offset.y) > allowedVarianceCm) return Fail();
    // No time held would mean a division by zero below, so the swipe waits for a later frame.
    if (std::abs(offset.x) < minDistanceCm || SecondsHeld() <= 0) return;
    isLeftward = offset.x < 0;
    // A stroke of 3 cm in 0.25 seconds gives 12.
    velocity = std::abs(offset.x) / SecondsHeld();
    Recognize();
}

void PanGesture::WhileHeld() {
    if (State() == GestureState::Possible) {
        if (TranslationCm() < minDistanceCm) return;
        // The first report covers the whole way from the start: pressed at x 100 and past the
        // threshold at 140, it gives 40, and a move to 150 then gives 10.
        reportedLocation = StartLocation();
    }
    if (Location() == reportedLocation) return;
    deltaTranslation = Location() - std::exchange(reportedLocation, Location());
    Recognize();
}

void PanGesture::WhenLifted(GestureState reached, bool) {
    if (reached == GestureState::Recognized) Completed();
}

void LongPressGesture::WhileHeld() {
    const bool isRecognized = State() == GestureState::Recognized;
    if (Length(OffsetInCm()) > maxMovementCm) {
        // From here on the lift brings `Failed` to `WhenLifted`, so `Completed` is not raised a
        // second time.
        Fail();
        if (isRecognized) Completed();
    } else if (!isRecognized && SecondsHeld() >= minSeconds) {
        Recognize();
    }
}

void LongPressGesture::WhenLifted(GestureState reached, bool) {
    if (reached == GestureState::Recognized) Completed();
}

namespace Gestures {
namespace {

constexpr float CmPerInch = 2.54f;
constexpr float AssumedDpi = 160;

/// A press that is being followed.
struct Press {
    /// Nothing for the mouse.
    std::optional<int> finger;
    Vector2 position{0};
};

std::vector<Ref<GestureRecognizer>> recognizers;
std::optional<Press> press;

/// Handlers may add and remove recognisers.
void TellEach(FunctionRef<void(GestureRecognizer&)> tell) {
    // The loop walks a copy, and the test inside skips a recogniser that an earlier handler has
    // removed.
    for (const auto& recognizer : std::vector(recognizers)) {
        if (std::ranges::count(recognizers, recognizer) > 0) Guarded([&] { tell(*recognizer); });
    }
}

std::optional<Press> NewPress() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) return Press{touch.fingerId, touch.position};
    }
    if (Input::MouseButton(0).wentDown) return Press{std::nullopt, Input::MousePosition()};
    return std::nullopt;
}

/// Brings the press up to date. A finger that has vanished counts as cancelled.
TouchPhase Follow(Press& followed) {
    if (!followed.finger) {
        followed.position = Input::MousePosition();
        return Input::MouseButton(0).held ? TouchPhase::Moved : TouchPhase::Ended;
    }
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, *followed.finger, &Touch::fingerId);
    if (touch == touches.end()) return TouchPhase::Canceled;
    followed.position = touch->position;
    return touch->phase;
}

}  // namespace

// A new recogniser is `Idle`, so one added during a press reacts to nothing until the next press
// begins.
void Add(Ref<GestureRecognizer> recognizer) { recognizers.push_back(std::move(recognizer)); }

void Remove(const Ref<GestureRecognizer>& recognizer) { std::erase(recognizers, recognizer); }

// At the assumed 160 dots an inch, a centimetre is 160 / 2.54, about 63 pixels.
float PixelsPerCm() { return (Screen::Dpi() > 0 ? Screen::Dpi() : AssumedDpi) / CmPerInch; }

float WorldUnitsPerPixel() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->UnitsPerPixel() : 1;
}

void Update() {
    if (!press) {
        press = NewPress();
        if (press) TellEach([](GestureRecognizer& each) { each.Begin(press->position); });
        // `Move` starts in the next frame, even for a press that is already over.
        return;
    }
    const TouchPhase phase = Follow(*press);
    TellEach([](GestureRecognizer& each) { each.Move(press->position); });
    if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return;
    press.reset();
    TellEach([phase](GestureRecognizer& each) { each.End(phase == TouchPhase::Canceled); });
}

// Drops a current press without calling `End`, so nothing is completed.
void Reset() {
    recognizers.clear();
    press.reset();
}

}  // namespace Gestures

}  // namespace Tavo
