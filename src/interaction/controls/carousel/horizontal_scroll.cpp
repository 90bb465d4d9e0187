/*
 * Turns touches into movement of a ring whose items keep their objects and change their index.
 * EachFrame drives it: FollowTouch drags the ring directly, and Release either throws it with
 * Fling or handles a Tap. Both can start a timed hunt, which ContinueHunt advances and, after a
 * drag, hands over to the Arrive routine. All movement ends in MoveAll and MoveItem, which wrap
 * items and keep focusedObject and focusedIndex up to date. Initialize must come first, because
 * the borders, tables and input system are made there.
 */
#include "interaction/controls/carousel/horizontal_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/engine_prefs.h"
#include "engine/platform/screen.h"
#include "interaction/controls/carousel/scroll_bounds_zone.h"

namespace Tavo::ToolKit {
namespace {

// In slots.
constexpr float WrapMargin = 0.55f;
constexpr float FocusReach = 0.5f;
constexpr float CentredTolerance = 0.005f;

constexpr int FramesBeforeDrag = 2;
/// The ring moves this many times slower than the finger.
constexpr float DragLag = 1.5f;

/// The slots in the order 0, -1, 1, -2, 2, ...
constexpr int SlotNumber(int turn) { return turn % 2 == 0 ? turn / 2 : -(turn + 1) / 2; }

/// Shortens or lengthens a throw so that the item which is now at `x`, or another, ends in the centre.
float SnappedDistance(float distance, float x, float spacing) {
    // With spacing 3.5 and x 0.5, a throw of 7 would end at 7.5; the excess of 0.5 is cut and the
    // throw becomes 6.5. A throw of 9 would end at 9.5, an excess of 2.5, so it is lengthened to
    // 10. fmod keeps the sign of its first argument, so throws to the left work the same way.
    const float excess = std::fmod(distance + x, spacing);
    return std::abs(excess) < spacing / 2 ? distance - excess : distance + Sign(excess) * spacing - excess;
}

}  // namespace

void HorizontalScroll::Describe(Type<HorizontalScroll>& type) {
    type.Field("positionSaveKeyName", &HorizontalScroll::positionSaveKeyName)
        .Field("boundsZone", &HorizontalScroll::boundsZone)
        .Field("forceToPacksCurve", &HorizontalScroll::forceToPacksCurve)
        .Field("speedCurve", &HorizontalScroll::speedCurve)
        .Field("distToTimeCurve", &HorizontalScroll::distToTimeCurve)
        .Field("dampingSpeedCurve", &HorizontalScroll::dampingSpeedCurve)
        .Field("minDistanceForMove", &HorizontalScroll::minDistanceForMove)
        .Field("timeForSwapOneItem", &HorizontalScroll::timeForSwapOneItem)
        .Field("capturedFrameCount", &HorizontalScroll::capturedFrameCount)
        .Field("smoothFrameCount", &HorizontalScroll::smoothFrameCount)
        .Field("commonSpeedBorder", &HorizontalScroll::commonSpeedBorder)
        .Field("distanceBetweenItems", &HorizontalScroll::distanceBetweenItems);
}

void HorizontalScroll::Initialize(int scrollObjectsCount, const ItemFactory& onCreateObject) {
    maxScrollObjectsCount = scrollObjectsCount;
    dampingTable = SpeedTable(dampingSpeedCurve);
    speedTable = SpeedTable(speedCurve);
    movesList = CircleList(capturedFrameCount);
    smoothList = CircleList(smoothFrameCount);
    aspect = Screen::Aspect();
    inputSystem.emplace(transform(), boundsZone->GetCamera(),
                        RefBounds2D{boundsZone->MaxX(), boundsZone->MinX(), boundsZone->MaxY(), boundsZone->MinY()});

    CreateItems(onCreateObject);
    if (!focusedObject) return;
    AnnounceFocus();
    // A move by 0 leaves the ring in place, but passes each item its position and relative
    // position once.
    MoveAll(0);
}

void HorizontalScroll::Unload() {
    arrival.Stop();
    focusedObject = nullptr;
    // The focused index is kept, so WhenDestroyed can still store it after an unload.
    for (const Ref<IScrollObject>& item : std::exchange(scrollObjects, {})) {
        if (item) Destroy(item->GetTransform().sceneObject());
    }
}

void HorizontalScroll::WhenDestroyed() {
    // Without an index no item was ever centred, and the stored position stays untouched.
    if (!focusedIndex) return;
    EnginePrefs::SetInt(positionSaveKeyName, *focusedIndex);
    EnginePrefs::Save();
}

void HorizontalScroll::EachFrame() {
    if (!focusedObject) return;
    if (inputSystem->IsTouchBegin()) BeginTouch();
    if (touching) FollowTouch();
    // FollowTouch runs item and listener code that may unload the carousel, so the focus is tested
    // again.
    if (hunt && focusedObject) ContinueHunt();
}

// The ring

void HorizontalScroll::CreateItems(const ItemFactory& onCreateObject) {
    const float spacing = distanceBetweenItems;
    const int firstVisible = FloorToInt(boundsZone->MinX() / spacing);
    const int lastVisible = CeilToInt(boundsZone->MaxX() / spacing);
    // The wide type keeps the sum with a slot from overflowing, and RingIndex brings a saved index
    // beyond the present count back into range.
    const std::int64_t savedIndex = EnginePrefs::GetInt(positionSaveKeyName);

    float leftmost = 0;
    float rightmost = 0;
    for (int turn = 0; turn < maxScrollObjectsCount; ++turn) {
        const int slot = SlotNumber(turn);
        // Slots alternate outwards, so the first one out of sight on either side ends the ring.
        // Bounds of -7 to 7 with spacing 3.5 give slots -2 to 2, thus five items.
        if (slot < firstVisible || slot > lastVisible) break;
        const int index = RingIndex(savedIndex + slot);
        const Ref<IScrollObject> item = onCreateObject(index);
        // If this happens at slot 0, focusedObject stays null and the carousel remains inert.
        if (!item) break;

        item->SetIndex(index);
        item->OnUpdate();
        scrollObjects.push_back(item);
        if (slot == 0) {
            focusedObject = item;
            focusedIndex = index;
        }
        const float x = static_cast<float>(slot) * spacing;
        item->GetTransform().SetParent(transform(), Keep::LocalPose);
        item->GetTransform().SetLocalPosition({x, 0, 0});
        item->GetTransform().sceneObject().SetActive(true);
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
    }
    // Five items at spacing 3.5 span -7 to 7, so the width is 17.5 and the borders lie at -8.925
    // and 8.925. An item that leaves on the left at -8.925 returns at 8.575, just inside the right
    // border, so it does not flip straight back.
    extremeWidth = spacing + (rightmost - leftmost);
    leftBorder = leftmost - spacing * WrapMargin;
    rightBorder = rightmost + spacing * WrapMargin;
}

void HorizontalScroll::MoveAll(float distance) {
    // An item wraps at most once in a step, so a way longer than the ring takes several.
    const int steps = std::max(CeilToInt(std::abs(distance) / extremeWidth), 1);
    for (int step = 0; step < steps; ++step) {
        for (const Ref<IScrollObject>& item : scrollObjects) MoveItem(item, distance / static_cast<float>(steps));
    }
}

void HorizontalScroll::MoveItem(const Ref<IScrollObject>& item, float distance) {
    item->BeforeMove();
    Vector2 position = item->GetTransform().LocalPosition();
    position.x += distance;

    // Only the border in the direction of travel counts.
    if (distance < 0 ? position.x < leftBorder : position.x > rightBorder) {
        const int side = distance < 0 ? 1 : -1;
        // In a ring of 20 whose five slots hold 18, 19, 0, 1, 2, the item 18 leaves on the left
        // and becomes 23, which is 3: the successor of 2.
        item->SetIndex(RingIndex(item->Index() + side * std::ssize(scrollObjects)));
        item->OnUpdate();
        position.x += static_cast<float>(side) * extremeWidth;
    }

    const float relativePos = position.x / distanceBetweenItems;
    item->Move(position, relativePos);
    if (std::abs(relativePos) < FocusReach) {
        // The old item is told at once that it lost the focus; the new one hears of it only
        // through AnnounceFocus, when the ring comes to rest.
        if (focusedIndex != item->Index()) focusedObject->OutOfFocus();
        focusedObject = item;
        focusedIndex = item->Index();
    }
    item->AfterMove();
}

int HorizontalScroll::RingIndex(std::int64_t index) const {
    // In C++ the remainder of a negative number is not positive, so the count is added once: -1 in
    // a ring of 20 becomes 19.
    return static_cast<int>((index % maxScrollObjectsCount + maxScrollObjectsCount) % maxScrollObjectsCount);
}

float HorizontalScroll::FocusedX() const { return focusedObject->GetTransform().LocalPosition().x; }

void HorizontalScroll::SnapToFocused() {
    MoveAll(focusedObject->GetOffset().x - FocusedX());
    moving = false;
}

void HorizontalScroll::AnnounceFocus() {
    owesFocus = false;
    focusedObject->InFocus(allowPlayAnimation);
}

// The finger

void HorizontalScroll::BeginTouch() {
    frameCountAtTouchStart = Time::FrameCount();
    touching = true;
    // The touch takes over from a running move. owesFocus stays set, so that Release can still
    // announce an item whose move was cut short.
    hunt.reset();
    arrival.Stop();
    movesList.Clear();
    smoothList.Clear();
    startTouchPosition = previousTouchPosition = inputSystem->GetCurrentTouchPosition();
}

void HorizontalScroll::FollowTouch() {
    const Vector2 position = inputSystem->GetCurrentTouchPosition();
    // Both enough travel and enough frames are needed; until then the touch can still end as a
    // tap.
    if (!moving && std::abs(position.x - startTouchPosition.x) >= minDistanceForMove &&
        Time::FrameCount() - frameCountAtTouchStart >= FramesBeforeDrag) {
        moving = true;
        startTouchPosition = position;
        OnScrollSwipe();
    }
    if (moving) {
        // A finger that moves 3 units and then rests gives a first step of 2 and a second of 1,
        // the average of 2 and 0.
        smoothList.Add((position.x - previousTouchPosition.x) / DragLag);
        const float step = smoothList.GetAverage();
        movesList.Add(step);
        MoveAll(step);
    }
    // The release comes after this frame's step, so that step still counts towards the speed of
    // the throw.
    if (inputSystem->IsTouchEnd()) Release(position);
    previousTouchPosition = position;
}

void HorizontalScroll::BreakTouch() {
    // Release is bypassed here, so neither a throw nor OnScrollTouch follows.
    if (!touching || !focusedObject) return;
    if (moving || hunt) MoveAll(-FocusedX());
    touching = false;
    moving = false;
}

void HorizontalScroll::Release(Vector2 position) {
    touching = false;
    // Set before any move starts, because ContinueHunt reads it to choose how the move ends. It
    // also holds for later moves started from outside, until the next release.
    isClick = !std::exchange(moving, false);
    if (!isClick) return Fling();

    const bool stays = Tap(position);
    if (stays && owesFocus && focusedObject) {
        // The tap cut a move short when it was all but over.
        SnapToFocused();
        AnnounceFocus();
    }
    OnScrollTouch(stays);
}

void HorizontalScroll::Fling() {
    const float velocity = 2 * movesList.GetAverage() / aspect;
    const float speed = std::abs(velocity);
    const float items = Round(forceToPacksCurve.Evaluate(speed));
    const float thrown = items * distanceBetweenItems * Sign(velocity);
    const float x = FocusedX();

    // A weak throw back towards the centre only brings the focused item home. With spacing 3.5, x
    // at 1 and a throw of -3.5, the snapped distance would be -4.5 and pass on to the next item;
    // this gives -1.
    const bool fallsBack = items <= 1 && thrown * x < 0;
    const float distance = fallsBack ? -x : SnappedDistance(thrown, x, distanceBetweenItems);
    if (speed < commonSpeedBorder) {
        Hunt(distance, timeForSwapOneItem);
    } else {
        ResidualHunt(distance, distToTimeCurve.Evaluate(items));
    }
}

bool HorizontalScroll::Tap(Vector2 position) {
    const float spacing = distanceBetweenItems;
    // A tap on a ring that is off centre only finishes the centring, and does not reach the item.
    if (std::abs(FocusedX()) > spacing * CentredTolerance) {
        Hunt(-FocusedX(), timeForSwapOneItem);
        return false;
    }

    const Vector2 extents = focusedObject->ScaledExtends();
    if (std::abs(position.x) < extents.x && std::abs(position.y) < extents.y) {
        focusedObject->Touch();
        return true;
    }

    const float scale = focusedObject->GetTransform().LocalScale().x;
    // The gap ends at the near edge of the neighbour. With spacing 3.5, half width 1.5 and scale 1
    // it ends at 2, so a tap at 6 is 4 beyond it: two slots, and a move of -7. A tap inside the
    // gap moves nothing.
    const float beyondGap = std::abs(position.x) - (spacing - focusedObject->NotScaledExtends().x) * scale;
    if (beyondGap <= 0) return true;
    const float slots = std::ceil(beyondGap / spacing);
    Hunt(-Sign(position.x) * slots * spacing, timeForSwapOneItem * std::sqrt(slots));
    return false;
}

// Moves

void HorizontalScroll::Hunt(int targetIndex, float time) {
    if (!focusedObject || targetIndex == focusedObject->Index()) return;
    int slots = focusedObject->Index() - targetIndex;
    // In a ring of 20, going from 18 to 2 gives 16 slots, more than half, which becomes -4: four
    // slots to the left instead of sixteen to the right.
    if (std::abs(slots) > maxScrollObjectsCount / 2)
        slots += slots < 0 ? maxScrollObjectsCount : -maxScrollObjectsCount;
    Hunt(distanceBetweenItems * static_cast<float>(slots) - FocusedX(), time);
}

void HorizontalScroll::Hunt(float distance, float time) { StartHunt(speedTable, distance, time); }

void HorizontalScroll::ResidualHunt(float distance, float time) {
    // GetCurrentSpeed answers 0 from here until the next drag.
    movesList.Clear();
    StartHunt(dampingTable, distance, time);
}

void HorizontalScroll::StartHunt(const SpeedTable& table, float distance, float time) {
    // An arrival would pull against the move.
    arrival.Stop();
    hunt = TimedMove{.table = &table, .distance = distance, .startTime = Time::PreciseRealNow(), .totalTime = time};
    owesFocus = true;
    moving = false;
    // Letting go of the finger keeps FollowTouch from moving the ring at the same time; only a new
    // touch takes hold again.
    touching = false;
}

void HorizontalScroll::ContinueHunt() {
    const auto elapsed = static_cast<float>(Time::PreciseRealNow() - hunt->startTime);
    // A move without duration counts as complete in its first frame, which also avoids dividing by
    // 0.
    const float progress = hunt->totalTime > 0 ? Clamp01(elapsed / hunt->totalTime) : 1;
    const int entry = std::min(FloorToInt(progress / SpeedTable::DiscretizationStep), speedTable.MaxIndex());
    const float covered = hunt->table->ShareAt(entry) * hunt->distance;
    // The step is the difference to what was covered before, so uneven frames do not change the
    // total. With distance 7, going from a share of 0.4 to 0.5 moves 0.7.
    const float step = covered - std::exchange(hunt->covered, covered);

    // After a drag, a move of 0.65 seconds is handed over at 0.5; after a tap it runs its full
    // time.
    if (elapsed <= hunt->totalTime - (isClick ? 0 : TimeForSmoothArrival)) return MoveAll(step);

    // After a stall the wanted item may still be slots away, and must not lose the step that brings it near.
    if (std::abs(FocusedX() + step) >= distanceBetweenItems * FocusReach) MoveAll(step);
    hunt.reset();
    // The item that is told first is the one in focus now, before the arrival takes its first step.
    AnnounceFocus();
    if (isClick) {
        SnapToFocused();
    } else {
        // The last step becomes the starting speed of the arrival, so the motion carries on.
        arrival = StartRoutine(Arrive(step));
    }
}

Routine HorizontalScroll::Arrive(float startSpeed) {
    float speed = std::abs(startSpeed);
    // The test sees the x from before the last step, so one more step follows after the item has
    // come within reach.
    for (float x = FocusedX(); std::abs(x) > ArrivalMinimalDistance;) {
        x = FocusedX();
        speed = std::max(speed * ArrivalDampeningRate, ArrivalMinSpeed);
        // From x 40 with a starting speed of 12, the first step is 11.4 and leaves 28.6. The clamp
        // keeps the last step from overshooting the centre.
        MoveAll(-Clamp(x, -speed, speed));
        co_await NextFrame();
    }
    SnapToFocused();
}

}  // namespace Tavo::ToolKit
