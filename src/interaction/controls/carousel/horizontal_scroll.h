#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "interaction/controls/carousel/circle_list.h"
#include "interaction/controls/carousel/scroll_input.h"
#include "interaction/controls/carousel/scroll_object.h"
#include "interaction/controls/carousel/speed_table.h"

namespace Tavo::ToolKit {

class ScrollBoundsZone;

/// The key under which a tuning tool may store one setting.
struct SaveLoadAttribute {
    std::string_view Key;
};

/// An endless ring of items that is dragged along the local x axis, and always comes to rest with one in the centre.
///
/// Only the slots in sight hold an object: one that leaves at one end comes back at the other under a new index. The
/// index in the centre is stored when the carousel is destroyed, and is where the next one starts.
class HorizontalScroll : public Component {
public:
    using ItemFactory = std::function<Ref<IScrollObject>(int index)>;

    /// Seconds before the end of a release's move at which the arrival takes over.
    static constexpr float TimeForSmoothArrival = 0.15f;
    // The arrival, in frames and local units.
    static constexpr float ArrivalDampeningRate = 0.95f;
    static constexpr float ArrivalMinimalDistance = 10;
    static constexpr float ArrivalMinSpeed = 5;

    static constexpr SaveLoadAttribute ForceToPacksCurveStorage{"ForceToPacksCurve"};
    static constexpr SaveLoadAttribute SpeedCurveStorage{"SpeedCurve"};
    static constexpr SaveLoadAttribute DistToTimeCurveStorage{"DistToTimeCurve"};
    static constexpr SaveLoadAttribute DampingSpeedCurveStorage{"DampingSpeedCurve"};

    static void Describe(Type<HorizontalScroll>& type);

    /// Until this has made an item for the centre, the carousel is inert.
    void Initialize(int scrollObjectsCount, const ItemFactory& onCreateObject);
    /// Destroys the items, and leaves the carousel inert.
    void Unload();

    /// Brings an item to the centre, the shorter way round.
    void Hunt(int targetIndex, float time);
    /// Moves the ring along the speed curve.
    void Hunt(float distance, float time);
    /// Moves the ring along the damping curve.
    void ResidualHunt(float distance, float time);
    /// Lets go of the finger, and puts a dragged ring back on its nearest item.
    void BreakTouch();
    /// While paused, items that come to rest are told not to play their animation.
    void PauseScroll(bool scrollPaused) { allowPlayAnimation = !scrollPaused; }

    /// Of the last drag, in local units a frame.
    float GetCurrentSpeed() const { return movesList.GetAverage(); }
    /// The item nearest to the centre.
    const Ref<IScrollObject>& CurrentSelection() const { return focusedObject; }

    /// A tap; true when it started no move.
    Event<bool> OnScrollTouch;
    /// A touch has become a drag.
    Event<> OnScrollSwipe;

private:
    /// A move of the whole ring that is timed in real seconds.
    struct TimedMove {
        const SpeedTable* table = nullptr;
        float distance = 0;
        double startTime = 0;
        float totalTime = 0;
        float covered = 0;
    };

    void EachFrame() override;
    void WhenDestroyed() override;

    // The ring.
    void CreateItems(const ItemFactory& onCreateObject);
    void MoveAll(float distance);
    void MoveItem(const Ref<IScrollObject>& item, float distance);
    int RingIndex(std::int64_t index) const;
    float FocusedX() const;
    /// Puts the focused item's slot exactly in the centre.
    void SnapToFocused();
    void AnnounceFocus();

    // The finger.
    void BeginTouch();
    void FollowTouch();
    void Release(Vector2 position);
    void Fling();
    /// Answers whether the ring stays where it is.
    bool Tap(Vector2 position);

    // Moves.
    void StartHunt(const SpeedTable& table, float distance, float time);
    void ContinueHunt();
    Routine Arrive(float startSpeed);

    std::string positionSaveKeyName = "GalleryLastPosition";
    Ref<ScrollBoundsZone> boundsZone;
    /// From the speed of a release to a number of items.
    Curve forceToPacksCurve;
    /// The speed of short moves, over the times 0 to 1.
    Curve speedCurve;
    /// From a number of items to the seconds that a fast release takes for them.
    Curve distToTimeCurve;
    /// The speed of fast releases, over the times 0 to 1.
    Curve dampingSpeedCurve;
    /// How far a finger travels before it drags.
    float minDistanceForMove = 1;
    float timeForSwapOneItem = 0.65f;
    /// How many frames are averaged into the speed of a release, and into one step of a drag.
    int capturedFrameCount = 15;
    int smoothFrameCount = 5;
    /// The speed from which a release is a fast one.
    float commonSpeedBorder = 60;
    float distanceBetweenItems = 3.5f;

    int maxScrollObjectsCount = 0;
    std::vector<Ref<IScrollObject>> scrollObjects;
    Ref<IScrollObject> focusedObject;
    std::optional<int> focusedIndex;
    /// The ring has moved since an item was last told that it is in focus.
    bool owesFocus = false;
    bool allowPlayAnimation = true;
    // An item that passes a border jumps back by the width.
    float extremeWidth = 0;
    float leftBorder = 0;
    float rightBorder = 0;

    std::optional<ScrollInputSystem> inputSystem;
    CircleList movesList;
    CircleList smoothList;
    Vector2 startTouchPosition{0};
    Vector2 previousTouchPosition{0};
    int frameCountAtTouchStart = 0;
    float aspect = 1;
    bool touching = false;
    bool moving = false;
    /// The last touch was a tap, after which moves end exactly on time rather than with an arrival.
    bool isClick = false;

    SpeedTable speedTable;
    SpeedTable dampingTable;
    std::optional<TimedMove> hunt;
    RoutineHandle arrival;
};

}  // namespace Tavo::ToolKit
