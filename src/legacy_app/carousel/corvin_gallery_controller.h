#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "legacy_app/carousel/corvin_gallery_item.h"
#include "legacy_app/carousel/motion.h"

namespace Tavo::Plimsy {

/// The carousel's touch area and the reach of its slots, in its own frame.
class CorvinBounds : public Component {
public:
    static void Describe(Type<CorvinBounds>& type);

    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    /// The edges are outside.
    bool Contains(Vector2 point) const { return minX < point.x && point.x < maxX && minY < point.y && point.y < maxY; }

    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

/// An endless carousel: a row of slots through which a ring of objects scrolls. It follows the finger and, let go,
/// hunts: it glides until a slot rests in the centre.
class CorvinGalleryController : public Component {
public:
    static void Describe(Type<CorvinGalleryController>& type);

    /// Parks the stock and builds the slots, with the stored position in the centre.
    virtual void Init();

    /// Glides by a distance in the carousel's own units.
    void Hunt(float distance, float time) { StartHunt(distance, time, speedProfile); }
    /// Glides until that object of the stock is in the centre, the shorter way round.
    void Hunt(int targetIndex, float time);
    /// Glides as after a hard fling.
    void ResidualHunt(float distance, float time) { StartHunt(distance, time, dampingProfile); }
    /// Lets go of the finger, and centres the row at once.
    void BreakTouch();

    /// Keeps new touches away; a drag or a hunt goes on.
    bool LockScroll() const { return dontTouchMe; }
    void SetLockScroll(bool value) { dontTouchMe = value; }
    bool IsMoving() const { return moving || IsHunting(); }
    bool IsHunting() const { return hunt.has_value(); }

    /// The slot nearest to the centre; unset while there are none.
    const Ref<CorvinGalleryItem>& ZeroItem() const { return zeroItem; }
    const std::vector<Ref<CorvinGalleryItem>>& ItemList() const { return itemList; }
    int StockCount() const { return static_cast<int>(stockList.size()); }
    int ExtremeLeftIndex() const { return extremeLeftIndex; }
    int ExtremeRightIndex() const { return extremeRightIndex; }

    // For the slots.
    float ExtremeWidth() const;
    float TeleportLeftBorder() const;
    float TeleportRightBorder() const;
    void SetZeroItem(Ref<CorvinGalleryItem> slot) { zeroItem = std::move(slot); }
    void Park(SceneObject& content);

    /// The first carousel that was created, while it lives.
    static inline Ref<CorvinGalleryController> Instance;

    std::vector<Ref<SceneObject>> stockList;
    float distanceBetweenItems = 3.5f;
    /// How far a finger travels before it drags.
    float minDistanceForMove = 1;
    float timeForSwapOneItem = 0.65f;
    /// Kept for the tuning panel; the carousel does not read it.
    float speedDecayTime = 3;
    bool dontTouchMe = false;

protected:
    void WhenCreated() override;
    void EachFrame() override;
    /// The last step of every frame in which there are slots.
    virtual void DoUpdate() {}

private:
    /// A glide that is under way; times are real seconds.
    struct Glide {
        const GlideProfile* profile;
        float distance;
        double startTime;
        float totalTime;
        float covered = 0;
    };

    void MakeSlots();
    void MakeSlot(int place, int stockIndex);
    void MoveSlots(float distance);

    Vector2 ToLocal(Vector2 screenPoint) const;
    void LookForTouch();
    void BeginTouch(Vector2 position, std::optional<int> finger);
    void FollowTouch();
    void Fling();
    void Tap(Vector2 position);

    void StartHunt(float distance, float time, const GlideProfile& profile);
    void ContinueHunt();

    /// The template of a slot.
    Ref<CorvinGalleryItem> item;
    /// Where in the world the objects wait that no slot shows.
    Vector3 infinityPoint{-5000, -5000, 0};
    std::string positionSaveKeyName = "GalleryLastPosition";
    /// From a fling's speed to a number of slots, and from that to seconds.
    Curve forseToPacksCurve{{0, 0, 0.04f, 0.04f}, {25, 1, 0.02f, 0.02f}, {300, 4, 0.01f, 0}};
    Curve distToTimeCurve = Curve::Linear(0, 0.5f, 4, 1.3f);
    /// Speed over time, of an ordinary hunt and of a fling's.
    Curve speedCurve{{0, 0.4f}, {0.2f, 1}, {1, 0}};
    Curve dampingSpeedCurve{{0, 1, -2, -2}, {1, 0}};
    int capturedFrameCount = 15;
    int smoothFrameCount = 5;
    /// A slower fling is an ordinary hunt.
    float commonSpeedBorder = 60;
    Ref<Camera> cam;

    Ref<CorvinBounds> bounds;
    /// The screen's, when the slots were built.
    float aspect = 1;
    GlideProfile speedProfile, dampingProfile;
    std::vector<Ref<CorvinGalleryItem>> itemList;
    Ref<CorvinGalleryItem> zeroItem;
    int extremeLeftIndex = 0, extremeRightIndex = 0;

    bool touching = false;
    bool moving = false;
    /// Nothing for the mouse.
    std::optional<int> currentTouchId;
    int frameCountAtTouchStart = 0;
    Vector2 startTouchPos{0}, previousTouchPos{0};
    MyShitList myShitList, smoothList;
    std::optional<Glide> hunt;
};

/// Locks the carousel for as long as it lives.
class MenuScrollLocker : public Component {
    void EachFrameLate() override;
    void WhenDestroyed() override;
};

/// Locks the carousel in every frame, and leaves the unlocking to the closing of its view.
class PrivacyBannerLockScroll : public Component {
    void EachFrame() override;
};

/// Does nothing without a carousel.
void LockCarousel(bool locked);

}  // namespace Tavo::Plimsy
