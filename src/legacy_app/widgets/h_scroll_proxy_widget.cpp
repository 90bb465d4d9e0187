/*
 * Moves the strip in answer to four gestures. On start the widget turns the configured objects
 * into colliders, works out the distance between items and registers the recognizers, whose
 * handlers then do the work. A drag shifts the strip directly, and its end starts a snap to an
 * item, which a recent swipe can carry further. Taps and long presses step by items through
 * coroutines that share one eased move. Two flags keep these apart: `itemMoving` stops other
 * gestures from moving the strip, while `smoothMoving` alone still lets a drag take over.
 */
#include "legacy_app/widgets/h_scroll_proxy_widget.h"

#include "engine/core/event_bus.h"
#include "engine/core/smoothed_time.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/scene/search.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit::Legacy {
namespace {

constexpr float TapSeconds = 1;
// The furthest a finger may stray during a tap or a long press.
constexpr float PressMovementCm = 1.1f;
constexpr float SwipeDistanceCm = 1;
constexpr float SwipeVarianceCm = 1.5f;
constexpr float PanDistanceCm = 0.5f;
/// With a duration of this or less there is no long press.
constexpr float ShortestLongPress = 0.35f;

// Leaves out null objects and those without a collider, so an index into the result can differ
// from the one in `objects`: of A, null and B, B comes out at 1.
std::vector<Ref<Collider>> CollidersOf(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<Collider>> colliders;
    for (const auto& object : objects) {
        if (const auto collider = object ? object->GetComponent<Collider>() : nullptr) colliders.push_back(collider);
    }
    return colliders;
}

// A 3D collider is hit by casting the ray up to `maxDistance`. A 2D one has to contain the ray's
// origin, so the distance plays no part there. Whatever is not 3D is taken to be 2D.
bool IsHit(const Ref<Collider>& collider, const Ray& ray, float maxDistance) {
    if (!collider || !collider->IsActiveAndEnabled()) return false;
    if (const auto solid = collider.As<Collider3D>()) return static_cast<bool>(solid->Cast(ray, maxDistance));
    return collider.As<Collider2D>()->Contains(ray.origin);
}

}  // namespace

void HScrollProxyWidget::Describe(Type<HScrollProxyWidget>& type) {
    type.Field("workCamera", &HScrollProxyWidget::workCamera)
        .Field("settings", &HScrollProxyWidget::settings)
        .Field("_zeroPosition", &HScrollProxyWidget::zeroPosition)
        .Field("_colliderDistance", &HScrollProxyWidget::colliderDistance);
}

// The camera has to be settled first, because the ray length and the gesture frames are worked out
// from it. The aspect is read once, so the item distance and the frames keep to the screen's shape
// at the start.
void HScrollProxyWidget::WhenStarted() {
    const VornAppAspectRatio aspect = AppState::Instance()->Aspect();
    if (!workCamera) workCamera = Camera::Main();
    // The configured value is an extra on top of the far clip distance: 1000 with a far clip of
    // 500 gives rays of 1500.
    colliderDistance += workCamera->FarClip();

    auto& blockers = settings.gestureIgnoreBounds;
    // A list with a single null entry counts as unset, just like an empty one.
    if (blockers.empty() || (blockers.size() == 1 && !blockers.front()))
        blockers = FindAllWithTag("GestureIgnoreBound");
    gestureIgnoreBoundsCollider = CollidersOf(blockers);
    tapLeftCollider = CollidersOf(settings.tapObjects.tapLeft);
    tapRightCollider = CollidersOf(settings.tapObjects.tapRight);
    if (settings.tapObjects.tapCenter) tapCenterCollider = CollidersOf(*settings.tapObjects.tapCenter);

    itemWFull = settings.ItemDistanceByAspect(aspect) + settings.itemWidth;
    UpdateScrollBox(zeroPosition);
    SetUpRecognizers(aspect);
}

// The recognizers hold handlers that point into this object, so they have to go when it does.
void HScrollProxyWidget::WhenDestroyed() {
    Gestures::Remove(panRecognizer);
    Gestures::Remove(swipeRecognizer);
    Gestures::Remove(tapRecognizer);
    Gestures::Remove(longPressRecognizer);
}

// Pan and swipe share one frame, tap and long press the other. Both are turned into screen
// coordinates here, so a camera that moves later does not shift them.
void HScrollProxyWidget::SetUpRecognizers(VornAppAspectRatio aspect) {
    unitsPerPixel = Gestures::WorldUnitsPerPixel();
    const auto panFrame = FrameOf(settings.boundFrameData.toPanFrame, aspect);
    const auto tapFrame = FrameOf(settings.boundFrameData.toTapFrame, aspect);
    const auto add = [this](GestureRecognizer& recognizer, std::optional<Rect> frame,
                            void (HScrollProxyWidget::*handler)()) {
        recognizer.boundaryFrame = frame;
        recognizer.Recognized.Subscribe(this, handler);
        Gestures::Add(recognizer);
    };

    panRecognizer = New<PanGesture>();
    panRecognizer->minDistanceCm = PanDistanceCm;
    panRecognizer->Completed.Subscribe(this, &HScrollProxyWidget::OnPanCompleted);
    add(*panRecognizer, panFrame, &HScrollProxyWidget::OnPan);

    swipeRecognizer = New<SwipeGesture>();
    swipeRecognizer->minDistanceCm = SwipeDistanceCm;
    swipeRecognizer->allowedVarianceCm = SwipeVarianceCm;
    add(*swipeRecognizer, panFrame, &HScrollProxyWidget::OnSwipe);

    tapRecognizer = New<TapGesture>();
    tapRecognizer->maxSeconds = TapSeconds;
    tapRecognizer->maxMovementCm = PressMovementCm;
    add(*tapRecognizer, tapFrame, &HScrollProxyWidget::OnTap);

    // `longPressRecognizer` then stays unset, and `OnLongTap`, its only user besides the clean-up,
    // is never subscribed.
    if (settings.durationLongTap <= ShortestLongPress) return;
    longPressRecognizer = New<LongPressGesture>();
    longPressRecognizer->minSeconds = settings.durationLongTap;
    longPressRecognizer->maxMovementCm = PressMovementCm;
    // Lifting the finger ends the loop in `LongScroll` and lets `OnLongTap` start another.
    longPressRecognizer->Completed.Subscribe(this, [this] { longTapMoving = false; });
    add(*longPressRecognizer, tapFrame, &HScrollProxyWidget::OnLongTap);
}

std::optional<Rect> HScrollProxyWidget::FrameOf(const VornAppAspectRatioAndBoundsDictionary& frames,
                                                VornAppAspectRatio aspect) const {
    const Bounds bounds = ForAspect(frames, aspect, Bounds());
    if (bounds.Size() == Vector3(0)) return std::nullopt;
    return Rect::FromMinMax(workCamera->WorldToScreen(bounds.Min()), workCamera->WorldToScreen(bounds.Max()));
}

bool HScrollProxyWidget::lockScroll() const {
    const Ref<AppState> appState = AppState::Instance();
    return itemMoving || appState->IsShowUIView() || appState->IsShowDummyView() || appState->breakScroll ||
           !sceneObject().ActiveInHierarchy();
}

// Rounds to the nearest item: with items 600 apart, an x of -1250 gives -2. The check avoids
// dividing by zero before a usable distance is set.
int HScrollProxyWidget::CurrentItemByPos(float x) const { return itemWFull > 0 ? RoundToInt(x / itemWFull) : 0; }

std::optional<int> HScrollProxyWidget::FirstHit(const Colliders& colliders, Vector2 point) const {
    const Ray ray = workCamera->ScreenPointToRay(point);
    for (int i = 0; i < std::ssize(colliders); ++i) {
        if (IsHit(colliders[i], ray, colliderDistance)) return i;
    }
    return std::nullopt;
}

// Where a left and a right area overlap, the left one wins.
int HScrollProxyWidget::DirectionAt(Vector2 point) const {
    return FirstHit(tapLeftCollider, point) ? -1 : FirstHit(tapRightCollider, point) ? 1 : 0;
}

void HScrollProxyWidget::OnTap() {
    swipeVelocity = 0;
    if (IsBusyOrLocked() || !settings.tapObjects.tapCenter) return;
    const Vector2 point = tapRecognizer->Location();
    // Centre areas are tried before the side ones, so a tap on both reports the item and moves
    // nothing.
    if (const auto area = FirstHit(tapCenterCollider, point))
        return EventBus::Broadcast(TapActiveItemMessage, CurrentItem(), *area);
    MoveItems(DirectionAt(point), settings.moving.minTime, 0);
}

// A swipe does not move the strip itself. It leaves a signed speed and a time for `OnPanCompleted`
// to pick up.
void HScrollProxyWidget::OnSwipe() {
    swipeVelocity = 0;
    if (lockScroll()) return;
    const float speed = unitsPerPixel * swipeRecognizer->Velocity() * Gestures::PixelsPerCm();
    swipeVelocity = swipeRecognizer->IsLeftward() ? -speed : speed;
    swipeStartTime = Time::Now();
}

void HScrollProxyWidget::OnPan() {
    if (lockScroll() || FirstHit(gestureIgnoreBoundsCollider, panRecognizer->Location())) return;
    // A snap that is still running sees this on its next frame and gives way to the finger.
    smoothMoving = false;
    Shift({unitsPerPixel * panRecognizer->DeltaTranslation().x, 0, 0});
}

void HScrollProxyWidget::OnPanCompleted() {
    // Taken and cleared at once, so that one swipe cannot drive two drags.
    const float velocity = std::exchange(swipeVelocity, 0);
    if (IsBusyOrLocked()) return;
    const bool isFlung = Time::Now() - swipeStartTime <= settings.timeSwipeReaction;
    // The scaled speed is read as a distance: 2400 units a second times 0.5 is 1200, or two items
    // of 600. A swipe too slow for one item gives 0 and falls through to the short push below.
    int count = isFlung ? CurrentItemByPos(settings.scaleSwipeVelocity * velocity) : 0;
    if (count == 0 && panRecognizer->TranslationCm() > settings.thresholdShortPush / Gestures::PixelsPerCm()) {
        count = ToInt(Sign(panRecognizer->DeltaTranslation().x));
    }
    const MovingData& moving = settings.moving;
    const float time =
        Clamp(moving.minTime + moving.stepTime * static_cast<float>(count), moving.minTime, moving.maxTime);
    // An earlier snap may not yet have noticed that the drag cleared `smoothMoving`. Left alone,
    // it would find the flag set again by the new snap, and both would move the strip.
    pointMove.Stop();
    pointMove = StartRoutine(PointMove(XOfStep(count), time));
}

void HScrollProxyWidget::OnLongTap() {
    // The flag is set even when the press is then ignored, and stays so until the recognizer
    // completes.
    if (std::exchange(longTapMoving, true) || IsBusyOrLocked()) return;
    const int direction = DirectionAt(longPressRecognizer->Location());
    if (direction == 0) return;
    // Or lifting the finger soon would start a second move.
    tapRecognizer->Fail();
    StartRoutine(LongScroll(direction));
}

void HScrollProxyWidget::MoveItems(int countItem, float timeInSecond, int moveType) {
    if (smoothMoving || itemMoving || countItem == 0 || !sceneObject().ActiveInHierarchy()) return;
    const float targetX = moveType != 0 ? X() + itemWFull * static_cast<float>(countItem) : XOfStep(countItem);
    // Set before the broadcast, so a listener that calls `MoveItems` again gets no second move.
    // The event still carries the item that is being left.
    itemMoving = smoothMoving = true;
    EventBus::Broadcast(TapNavItemMessage, CurrentItem(), countItem);
    StartRoutine(ItemMove(targetX, timeInSecond, &MovingData::Moving));
}

// Scrolls at a steady speed while the finger is down and reports once each `period`, then eases to
// one item beyond the nearest. With one unit per pixel, a scale of 2, items of 600 and a period of
// 0.4, the speed is 2 * 600 / 0.4 = 3000 units a second.
Routine HScrollProxyWidget::LongScroll(int direction) {
    const auto report = [this, direction] { EventBus::Broadcast(LongTapNavItemMessage, CurrentItem(), direction); };
    const float period = settings.moving.minTime;
    const float speed =
        unitsPerPixel * settings.scaleLongTapVelocity * itemWFull * static_cast<float>(direction) / period;
    report();
    co_await NextFrame();
    for (float phase = 0; longTapMoving;) {
        if (phase < 1) {
            phase += Time::SmoothedDelta() / period;
            Shift({speed * Time::SmoothedDelta(), 0, 0});
        } else {
            phase = 0;
            report();
        }
        co_await NextFrame();
    }
    // From here on drags are locked out too, so the closing step always runs to its target.
    itemMoving = smoothMoving = true;
    report();
    co_await ItemMove(XOfStep(direction), period + settings.moving.stepTime, &MovingData::MovingForLongTapEnd);
}

Routine HScrollProxyWidget::ItemMove(float targetX, float time, MovingData::Easing easing) {
    co_await Move(targetX, time, easing, false);
    // Cleared before the report, so that a listener can start the next move straight away.
    itemMoving = smoothMoving = false;
    ReportMoveFinished();
}

// Leaves `itemMoving` alone, which is what lets a drag break in. A snap that was broken off this
// way still reports that it finished.
Routine HScrollProxyWidget::PointMove(float targetX, float time) {
    smoothMoving = true;
    co_await Move(targetX, time, &MovingData::Moving, true);
    smoothMoving = false;
    ReportMoveFinished();
}

// Eases x from the present position to `targetX`, keeping y and z. An easing that passes the
// target ends the move there, so an overshoot is never shown.
Routine HScrollProxyWidget::Move(float targetX, float time, MovingData::Easing easing, bool yieldsToDrag) {
    const Vector3 start = transform().LocalPosition();
    const Vector3 end(targetX, start.y, start.z);
    const auto isInterrupted = [this, yieldsToDrag] { return yieldsToDrag && !smoothMoving; };
    for (float t = 0; t < 1;) {
        if (isInterrupted()) co_return;
        t += Time::SmoothedDelta() / time;
        const Vector3 next = start + (end - start) * (settings.moving.*easing)(t);
        // Also false for not-a-number, which some easings give beyond t = 1.
        const bool fallsShort = end.x >= start.x ? next.x <= end.x : next.x >= end.x;
        if (!fallsShort) {
            // Covers what is left in two equal steps over two frames instead of one jump: 30 units
            // become 15 and 15.
            const Vector3 half = (end - transform().LocalPosition()) / 2.0f;
            Shift(half);
            co_await NextFrame();
            if (isInterrupted()) co_return;
            Shift(half);
            co_await NextFrame();
            break;
        }
        UpdateScrollBox(next);
        co_await NextFrame();
    }
    // Lands exactly on the target, whatever rounding or an easing that stops short has left over.
    UpdateScrollBox(end);
}

void HScrollProxyWidget::ReportMoveFinished() const {
    if (settings.sendMoveFinishedEvent) EventBus::Broadcast(MoveFinishedMessage);
}

}  // namespace Tavo::ToolKit::Legacy
