/*
 * Moves a row of slots by touch and by timed glides, and brings a slot to rest in the centre.
 * WhenCreated must run before Init, because it fetches the bounds by which the slots are laid out.
 * In each frame a press begins a touch, the touch drags the row, and a release flings or taps; a
 * hunt then moves the row by the time that has passed. All this goes through MoveSlots, in which
 * the slots wrap and report the one nearest to the centre as zeroItem. Starting a touch ends a
 * hunt, and the other way round.
 */
#include "legacy_app/carousel/corvin_gallery_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app_flow/keys/prefs_names.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/engine_prefs.h"
#include "engine/platform/screen.h"
#include "engine/scene/instantiate.h"
#include "services/app_state/app_state.h"

namespace Tavo::Plimsy {
namespace {

/// In slots: how far beyond the outermost place a slot wraps, and how near to the centre counts as resting there.
constexpr float TeleportMargin = 0.55f;
constexpr float CenterTolerance = 0.005f;
constexpr int FramesBeforeDrag = 2;

const Touch* FindTouch(int finger) {
    const auto touches = Input::Touches();
    const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
    return found != touches.end() ? &*found : nullptr;
}

}  // namespace

void CorvinBounds::Describe(Type<CorvinBounds>& type) {
    type.Field("minX", &CorvinBounds::minX)
        .Field("maxX", &CorvinBounds::maxX)
        .Field("minY", &CorvinBounds::minY)
        .Field("maxY", &CorvinBounds::maxY);
}

void CorvinGalleryController::Describe(Type<CorvinGalleryController>& type) {
    using Self = CorvinGalleryController;
    type.Field("item", &Self::item)
        .Field("infinityPoint", &Self::infinityPoint)
        .Field("positionSaveKeyName", &Self::positionSaveKeyName)
        .Field("minDistanceForMove", &Self::minDistanceForMove)
        .Field("_forseToPacksCurve", &Self::forseToPacksCurve)
        .Field("_speedCurve", &Self::speedCurve)
        .Field("_distToTimeCurve", &Self::distToTimeCurve)
        .Field("_dampingSpeedCurve", &Self::dampingSpeedCurve)
        .Field("timeForSwapOneItem", &Self::timeForSwapOneItem)
        .Field("speedDecayTime", &Self::speedDecayTime)
        .Field("capturedFrameCount", &Self::capturedFrameCount)
        .Field("smoothFrameCount", &Self::smoothFrameCount)
        .Field("commonSpeedBorder", &Self::commonSpeedBorder)
        .Field("distanceBetweenItems", &Self::distanceBetweenItems)
        .Field("stockList", &Self::stockList)
        .Field("cam", &Self::cam)
        .Field("dontTouchMe", &Self::dontTouchMe);
}

void CorvinGalleryController::WhenCreated() {
    if (!Instance) Instance = this;
    bounds = GetComponent<CorvinBounds>();
    // The profiles are tables computed once here, so a later change to the curves does not reach
    // them.
    dampingProfile = GlideProfile(dampingSpeedCurve);
    speedProfile = GlideProfile(speedCurve);
}

void CorvinGalleryController::Init() {
    aspect = Screen::Aspect();
    if (!cam) cam = Camera::Main();
    for (const Ref<SceneObject>& content : stockList) Park(*content);
    MakeSlots();

    // Slots stand still under an open view, but must find their first pose.
    const Ref<AppState> appState = AppState::Instance();
    const VornAppUIViewMode views = appState->UIViewMode();
    appState->SetUIViewMode({});
    // A move by nothing leaves the slots in place but lets each one work out its relative
    // position.
    MoveSlots(0);
    appState->SetUIViewMode(views);
}

void CorvinGalleryController::Park(SceneObject& content) {
    content.transform().SetParent(transform());
    // Set in world coordinates after the parenting, so the object lands at infinityPoint wherever
    // the carousel stands.
    content.transform().SetPosition(infinityPoint);
}

void CorvinGalleryController::MakeSlots() {
    // The reach is rounded outwards: bounds from -8 to 8 with a pitch of 3.5 give the places -3 to
    // 3. A smaller stock ends the loop sooner, so that no object is needed in two slots; an empty
    // one makes no slots and avoids the division by zero below.
    const int left = FloorToInt(bounds->minX / distanceBetweenItems);
    const int right = CeilToInt(bounds->maxX / distanceBetweenItems);
    const int stored = EnginePrefs::GetInt(PrefsNames::GALLERY_LAST_POSITION);

    itemList.clear();
    extremeLeftIndex = extremeRightIndex = 0;
    // From the centre outwards: 0, -1, 1, -2, 2...
    for (int place = 0; left <= place && place <= right && std::ssize(itemList) < StockCount();
         place = place < 0 ? -place : -place - 1) {
        MakeSlot(place, place + stored % StockCount());
    }
}

void CorvinGalleryController::MakeSlot(int place, int stockIndex) {
    // The slot finds its controller through its parent, and SetItemIndex needs that controller, so
    // the parent is given at creation.
    const Ref<CorvinGalleryItem> slot = Instantiate(item, Ref<Transform>(transform()));
    itemList.push_back(slot);
    if (place == 0) zeroItem = slot;
    slot->transform().SetLocalPosition({distanceBetweenItems * static_cast<float>(place), 0, 0});
    slot->SetItemIndex(stockIndex);
    extremeLeftIndex = std::min(extremeLeftIndex, place);
    extremeRightIndex = std::max(extremeRightIndex, place);
}

float CorvinGalleryController::ExtremeWidth() const {
    // The 1 counts the places, not the gaps: places -3 to 3 make 7 pitches, so a slot that wraps
    // lands one pitch beyond the slot at the other end.
    return distanceBetweenItems * static_cast<float>(extremeRightIndex - extremeLeftIndex + 1);
}

float CorvinGalleryController::TeleportLeftBorder() const {
    // With the outermost places at -3 and 3, a slot wraps at -3.55 and comes back at 3.45, short
    // of the right border at 3.55. This gap keeps a small move back from wrapping it again at
    // once.
    return distanceBetweenItems * (static_cast<float>(extremeLeftIndex) - TeleportMargin);
}

float CorvinGalleryController::TeleportRightBorder() const {
    return distanceBetweenItems * (static_cast<float>(extremeRightIndex) + TeleportMargin);
}

void CorvinGalleryController::MoveSlots(float distance) {
    for (const Ref<CorvinGalleryItem>& slot : itemList) slot->Move(distance);
}

void CorvinGalleryController::EachFrame() {
    // Fling, Tap and ContinueHunt use zeroItem without a check.
    if (!zeroItem) return;
    if (!dontTouchMe) LookForTouch();
    if (touching) FollowTouch();
    if (hunt) ContinueHunt();
    DoUpdate();
}

Vector2 CorvinGalleryController::ToLocal(Vector2 screenPoint) const {
    // Undoes the carousel's position and its turn about z, but not its scale.
    return Rotated(Vector2(cam->ScreenToWorld(screenPoint) - transform().Position()), -transform().EulerAngles().z);
}

void CorvinGalleryController::LookForTouch() {
    if (!Input::TouchSupported()) {
        const Vector2 position = ToLocal(Input::MousePosition());
        if (Input::MouseButton(0).wentDown && bounds->Contains(position)) BeginTouch(position, std::nullopt);
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        const Vector2 position = ToLocal(touch.position);
        // This also runs during a touch, so a second finger that lands inside the bounds takes
        // over from the first.
        if (touch.phase == TouchPhase::Began && bounds->Contains(position)) return BeginTouch(position, touch.fingerId);
    }
}

void CorvinGalleryController::BeginTouch(Vector2 position, std::optional<int> finger) {
    currentTouchId = finger;
    frameCountAtTouchStart = Time::FrameCount();
    // A press stops a glide wherever it is, perhaps between two slots; the release then centres
    // the row through Tap or Fling.
    hunt.reset();
    touching = true;
    myShitList = MyShitList(capturedFrameCount);
    smoothList = MyShitList(smoothFrameCount);
    startTouchPos = previousTouchPos = position;
}

void CorvinGalleryController::FollowTouch() {
    Vector2 position = previousTouchPos;
    // A finger that is no longer reported counts as released at its last known position.
    bool isReleased = true;
    if (!currentTouchId) {
        position = ToLocal(Input::MousePosition());
        isReleased = !Input::MouseButton(0).held;
    } else if (const Touch* touch = FindTouch(*currentTouchId)) {
        position = ToLocal(touch->position);
        isReleased = touch->IsOver();
    }

    // The distance is measured in both axes, so a vertical movement can start a drag as well. Once
    // started, the drag lasts until the release, even if the finger returns.
    if (Distance(position, startTouchPos) >= minDistanceForMove &&
        Time::FrameCount() - frameCountAtTouchStart >= FramesBeforeDrag) {
        moving = true;
    }
    if (moving) {
        smoothList.AddItem(position.x - previousTouchPos.x);
        // The row moves by the mean of the latest finger steps, so it trails the finger a little.
        // The steps taken are averaged again, over more frames, for the speed of a fling.
        const float step = smoothList.getMyShitValue();
        myShitList.AddItem(step);
        MoveSlots(step);
    }
    previousTouchPos = position;

    if (!isReleased) return;
    touching = false;
    std::exchange(moving, false) ? Fling() : Tap(position);
}

void CorvinGalleryController::Fling() {
    const float speed = 2 * myShitList.getMyShitValue() / aspect;
    const float slots = Round(forseToPacksCurve.Evaluate(std::abs(speed)));
    // The sum is corrected so that a slot ends in the centre. One slot to the right with zeroItem
    // at -1.2 and a pitch of 3.5 becomes 4.7, which brings its left neighbour to 0. With zero
    // slots the distance is 1.2, and the row just settles.
    const float distance =
        SnapToSlots(slots * distanceBetweenItems * Sign(speed), zeroItem->getX(), distanceBetweenItems);
    if (std::abs(speed) < commonSpeedBorder) {
        Hunt(distance, timeForSwapOneItem);
    } else {
        ResidualHunt(distance, distToTimeCurve.Evaluate(slots));
    }
}

void CorvinGalleryController::Tap(Vector2 position) {
    const float offCenter = zeroItem->getX();
    const Vector2 reach = zeroItem->Extends();
    // Tested first, so that a tap which stopped a glide centres the row and does not press a slot
    // in passing.
    if (std::abs(offCenter) > distanceBetweenItems * CenterTolerance) {
        Hunt(-offCenter, timeForSwapOneItem);
    } else if (std::abs(position.x) > reach.x) {
        // However far out the tap is, the row moves by one slot: a tap at x = 4 glides it by -3.5.
        Hunt(-Sign(position.x) * distanceBetweenItems, timeForSwapOneItem);
    } else if (std::abs(position.x) < reach.x && std::abs(position.y) < reach.y) {
        zeroItem->DoTouch();
    }
}

void CorvinGalleryController::BreakTouch() {
    // Without a touch a running hunt is left alone. Unlike the end of a hunt, the jump to the
    // centre does not call DoInFocus.
    if (!touching) return;
    touching = moving = false;
    MoveSlots(-zeroItem->transform().LocalPosition().x);
}

// An int as the first argument selects this overload, so a distance in whole units has to be
// passed as a float.
void CorvinGalleryController::Hunt(int targetIndex, float time) {
    if (!zeroItem || targetIndex == zeroItem->ItemIndex()) return;
    const int slots = ShorterWayRound(zeroItem->ItemIndex(), targetIndex, StockCount());
    // From object 1 to 9 in a stock of 10 the way is 2 slots to the right, and the present offset
    // from the centre is taken off.
    Hunt(static_cast<float>(slots) * distanceBetweenItems - zeroItem->getX(), time);
}

void CorvinGalleryController::StartHunt(float distance, float time, const GlideProfile& profile) {
    touching = moving = false;
    // Replaces a running hunt without its DoInFocus. The profile is kept by address, so it must
    // outlive the hunt, as the two members do.
    hunt = {.profile = &profile, .distance = distance, .startTime = Time::PreciseRealNow(), .totalTime = time};
}

void CorvinGalleryController::ContinueHunt() {
    const auto elapsed = static_cast<float>(Time::PreciseRealNow() - hunt->startTime);
    const bool isOver = elapsed > hunt->totalTime;

    // After a stall the way that is left may be long. Slots wrap once in a move, so it is taken in strides.
    const float covered = hunt->distance * (isOver ? 1 : hunt->profile->At(elapsed / hunt->totalTime));
    const float way = covered - std::exchange(hunt->covered, covered);
    // A way of 9 with a pitch of 3.5 is taken in 3 strides of 3; a way of 0 takes none.
    const int strides = CeilToInt(std::abs(way) / distanceBetweenItems);
    for (int stride = 0; stride < strides; ++stride) MoveSlots(way / static_cast<float>(strides));
    if (!isOver) return;

    // Removes the rounding error that the strides have added up.
    MoveSlots(-zeroItem->getX());
    // Cleared before the call, so that a hunt started from DoInFocus is kept.
    hunt.reset();
    zeroItem->DoInFocus();
}

void LockCarousel(bool locked) {
    if (CorvinGalleryController::Instance) CorvinGalleryController::Instance->SetLockScroll(locked);
}

// Repeated in the late pass, to override an unlock made earlier in the frame.
void MenuScrollLocker::EachFrameLate() { LockCarousel(true); }

void MenuScrollLocker::WhenDestroyed() { LockCarousel(false); }

void PrivacyBannerLockScroll::EachFrame() { LockCarousel(true); }

}  // namespace Tavo::Plimsy
