#pragma once

#include <optional>
#include <vector>

#include "engine/gestures/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "legacy_app/widgets/h_scroll_settings.h"

namespace Tavo::ToolKit::Legacy {

/// Scrolls its own object, a strip of equally spaced items, by drags, swipes, taps and long presses. The strip always
/// comes to rest on a whole item.
class HScrollProxyWidget : public Component {
public:
    /// On the bus, with the current item and the index of the centre area that was hit.
    static constexpr const char* TapActiveItemMessage = "vn_uiSPTapActiveItem";
    /// On the bus, with the current item and the number of items of the step.
    static constexpr const char* TapNavItemMessage = "vn_uiSPTapNavItem";
    static constexpr const char* LongTapNavItemMessage = "vn_uiSPLongTapNavItem";
    static constexpr const char* MoveFinishedMessage = "vn_uiSPMoveFinished";

    static void Describe(Type<HScrollProxyWidget>& type);

    /// Steps from the nearest item or, with a `moveType` other than 0, from where the strip is.
    void MoveItems(int countItem, float timeInSecond, int moveType);
    bool lockScroll() const;
    int CurrentItemByPos(float x) const;
    void UpdateScrollBox(Vector3 position) { transform().SetLocalPosition(position); }

    /// The main camera unless set.
    Ref<Camera> workCamera;
    HScrollSettings settings;

private:
    using Colliders = std::vector<Ref<Collider>>;

    void WhenStarted() override;
    void WhenDestroyed() override;

    void SetUpRecognizers(VornAppAspectRatio aspect);
    std::optional<Rect> FrameOf(const VornAppAspectRatioAndBoundsDictionary& frames, VornAppAspectRatio aspect) const;
    void OnTap();
    void OnSwipe();
    void OnPan();
    void OnPanCompleted();
    void OnLongTap();

    /// The index of the first collider under the screen point.
    std::optional<int> FirstHit(const Colliders& colliders, Vector2 point) const;
    /// -1 over a left area, 1 over a right one, else 0.
    int DirectionAt(Vector2 point) const;
    bool IsBusyOrLocked() const { return itemMoving || smoothMoving || lockScroll(); }
    float X() const { return transform().LocalPosition().x; }
    int CurrentItem() const { return CurrentItemByPos(X()); }
    float XOfStep(int countItem) const { return itemWFull * static_cast<float>(countItem + CurrentItem()); }
    void Shift(Vector3 offset) { UpdateScrollBox(transform().LocalPosition() + offset); }

    Routine LongScroll(int direction);
    Routine ItemMove(float targetX, float time, MovingData::Easing easing);
    Routine PointMove(float targetX, float time);
    Routine Move(float targetX, float time, MovingData::Easing easing, bool yieldsToDrag);
    void ReportMoveFinished() const;

    Vector3 zeroPosition{0};
    /// From one item to the next.
    float itemWFull = 1;
    float colliderDistance = 1000;
    Colliders gestureIgnoreBoundsCollider, tapLeftCollider, tapCenterCollider, tapRightCollider;

    Ref<PanGesture> panRecognizer;
    Ref<SwipeGesture> swipeRecognizer;
    Ref<TapGesture> tapRecognizer;
    Ref<LongPressGesture> longPressRecognizer;
    float unitsPerPixel = 1;
    /// Of the last swipe, in units a second.
    float swipeVelocity = 0;
    float swipeStartTime = 0;

    /// A step that nothing interrupts is under way.
    bool itemMoving = false;
    /// An eased move owns the strip. A drag clears it, which stops the snapping after an earlier drag.
    bool smoothMoving = false;
    bool longTapMoving = false;
    RoutineHandle pointMove;
};

}  // namespace Tavo::ToolKit::Legacy
