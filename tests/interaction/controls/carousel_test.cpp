/*
 * Runs a ring-shaped carousel with simulated fingers and a mouse, and checks where it comes to
 * rest and what it tells its items and listeners. Each test starts a carousel around a chosen
 * item, makes a gesture or asks for a move, waits, and then reads the item in the centre, the row
 * of items and a shared log of calls. The log is cleared once the carousel has started, so it
 * holds only what the test caused. Two small tests at the end cover the averaging list and the
 * table that turns a speed curve into a share of the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/engine_prefs.h"
#include "interaction/controls/carousel/horizontal_scroll.h"
#include "services/services_host.h"

namespace Tavo::ToolKit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// One unit is one pixel, and the carousel stands in the middle of the screen.
constexpr Vector2 Middle{640, 360};
// Must equal distanceBetweenItems in the JSON of Spawn, since the tap points are worked out from
// it.
constexpr float Spacing = 300;
constexpr const char* SaveKey = "GalleryLastPosition";

constexpr Vector2 At(float x, float y = 0) { return {Middle.x + x, Middle.y + y}; }

/// Notes what the carousel tells it.
struct Item : Component, IScrollObject {
    int Index() const override { return index; }
    void SetIndex(int value) override { index = value; }
    Transform& GetTransform() const override { return transform(); }
    // These act as half sizes: the tap test has a tap at (90, 90) from the centre touch the item,
    // and one at 150 miss it.
    Vector2 NotScaledExtends() const override { return {100, 100}; }
    Vector2 ScaledExtends() const override { return {100, 100}; }
    Vector2 GetOffset() const override { return {}; }
    // Items are reused for other indices as the ring turns, so this keeps the index the item was
    // last told to draw; -1 means it was never told.
    void OnUpdate() override { shown = index; }
    void InFocus(bool playAnimation) override { Note(playAnimation ? "focus" : "still"); }
    void OutOfFocus() override {}
    void Touch() override { Note("touch"); }
    void BeforeMove() override {}
    // The offered position is taken as it is, so the tests can read the carousel's layout straight
    // from the transforms.
    void Move(Vector2 position, float) override { transform().SetLocalPosition(Vector3(position, 0)); }
    void AfterMove() override {}

    // Needs the log pointer, which is null on a new item; Start sets it before the carousel gets
    // to see the item.
    void Note(const char* call) const { calls->push_back(fmt::format("{} {}", call, index)); }

    int index = 0;
    int shown = -1;
    Calls* calls = nullptr;
};

class Carousel : public testing::Test {
protected:
    Carousel() {
        // As the pointer has it, so that a finger does not hold the mouse button as well.
        Input::SetTouchSimulatesMouse(false);
        host.Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100], "components": {"Camera": {"size": 360}}})");
    }

    void Spawn() {
        // Destroyed on the spot, so the old carousel is gone before the new one exists and cannot
        // answer the same touches.
        if (scroll) DestroyImmediately(scroll->sceneObject());
        scroll = host.Spawn(R"({"components": {
            "ScrollBoundsZone": {"useScreenWidth": true, "minY": -150, "maxY": 150},
            "HorizontalScroll": {"boundsZone": "@.", "distanceBetweenItems": 300, "commonSpeedBorder": 30,
                "speedCurve": [[0, 1], [0.5, 2], [1, 0]], "dampingSpeedCurve": [[0, 2], [1, 0]],
                "forceToPacksCurve": [[0, 0], [10, 1], [30, 1], [40, 4]], "distToTimeCurve": [[1, 0.5], [4, 1]]}}})")
                     ->GetComponent<HorizontalScroll>();
    }

    /// With `saved` in the centre, or else whatever the last carousel left there.
    void Start(int count, std::optional<int> saved = 0) {
        Spawn();
        // Written after Spawn has destroyed the old carousel and before Initialize, so the chosen
        // item prevails over a place left from earlier.
        if (saved) EnginePrefs::SetInt(SaveKey, *saved);
        scroll->Initialize(count, [this](int) {
            const auto item = SceneObject::Create()->AddComponent<Item>();
            item->calls = &calls;
            return item;
        });
        scroll->OnScrollTouch.Subscribe([this](bool stays) { calls.push_back(stays ? "tap" : "tap moves"); });
        scroll->OnScrollSwipe.Subscribe([this] { calls.push_back("swipe"); });
        host.Step();
        // The first frame may already put an item in focus; those calls are not the test's doing.
        calls.clear();
    }

    // Zero at rest; negative once the ring has moved to the left.
    float FocusedX() const { return scroll->CurrentSelection()->GetTransform().LocalPosition().x; }

    /// What the items show, from left to right.
    std::vector<int> Row() const {
        // The map sorts by position. Two items at the same x would collapse into one entry, so an
        // overlap shows up as a missing number.
        std::map<float, int> byPlace;
        for (const auto& item : scroll->GetComponentsInChildren<Item>()) {
            byPlace[item->transform().LocalPosition().x] = item->shown;
        }
        const auto shown = std::views::values(byPlace);
        return {shown.begin(), shown.end()};
    }

    /// Waits for the ring to rest, which it must do exactly on an item, and answers that item's index.
    int Rest() {
        host.StepSeconds(2);
        EXPECT_NEAR(FocusedX(), 0, 0.01);
        return scroll->CurrentSelection()->Index();
    }

    // Reaches the full distance in ten frames, then holds still for twenty, so the finger has no
    // speed left at the end. It stays down; letting go is up to the caller.
    void HoldAndDrag(float distance) {
        host.user.FingerDown(Middle);
        for (int frame = 1; frame <= 30; ++frame) {
            host.Step();
            host.user.FingerMove(At(distance * std::min(static_cast<float>(frame) / 10, 1.0f)));
        }
    }

    // Declared before the host, so it outlives the items that point to it.
    Calls calls;
    Testing::ServicesHost host;
    Ref<HorizontalScroll> scroll;
};

TEST_F(Carousel, FillsOnlyTheSlotsInSightRoundTheSavedItem) {
    // With many items there are seven slots and the saved one is in the fourth; with fewer, no
    // item is shown twice. A saved index outside the range is wrapped: 7 of 3 gives 1, and -4 of 3
    // gives 2.
    const struct {
        int count;
        int saved;
        std::vector<int> row;
    } cases[] = {
        {100, 1, {98, 99, 0, 1, 2, 3, 4}}, {4, 0, {2, 3, 0, 1}}, {3, 7, {0, 1, 2}}, {3, -4, {1, 2, 0}}, {1, 0, {0}},
    };
    for (const auto& [count, saved, row] : cases) {
        Start(count, saved);
        EXPECT_EQ(Row(), row) << count << " items from " << saved;
    }
}

TEST_F(Carousel, AReleaseCoastsToRestOnAnItem) {
    // Distance and pace both count. A drag of -330 in 90 frames ends at item 1 because 330 is
    // nearest to 300, while -150 in 8 frames covers half an item and still moves on by one. The
    // four that the fling adds is the highest value of forceToPacksCurve.
    const struct {
        const char* gesture;
        float distance;
        int frames;
        int rest;
    } cases[] = {
        {"a nudge falls back", -60, 30, 0},         {"a slow drag stays at the nearest", -330, 90, 1},
        {"a flick to the left", -150, 8, 1},        {"a flick to the right", 150, 8, 9},
        {"a fling adds four to two", -1100, 10, 6},
    };
    for (const bool finger : {true, false}) {
        for (const auto& [gesture, distance, frames, rest] : cases) {
            Start(10);
            // Laid out evenly about the centre, so that even the 1100 pixel fling stays on a
            // screen 1280 wide.
            const Vector2 from = At(-distance / 2), to = At(distance / 2);
            finger ? host.user.Swipe(from, to, frames) : host.user.Drag(from, to, frames);
            EXPECT_EQ(Rest(), rest) << gesture;
            EXPECT_THAT(calls, ElementsAre("swipe", fmt::format("focus {}", rest))) << gesture;
            // Seven slots reach three to each side. Adding 7 is the same as subtracting 3 on a
            // ring of 10, but never goes below zero.
            EXPECT_EQ(Row().front(), (rest + 7) % 10) << gesture;
            EXPECT_EQ(Row().back(), (rest + 3) % 10) << gesture;
        }
    }
}

TEST_F(Carousel, ATapSelectsTheCentreOrFetchesANeighbour) {
    // The points are, in order: on the centred item; between two items, which touches none and
    // moves nothing; on the left neighbour; two places to the right; and above the zone, which
    // ends at 150, where nothing is heard.
    const struct {
        Vector2 point;
        Calls calls;
    } cases[] = {
        {At(90, 90), {"touch 0", "tap"}},
        {At(150), {"tap"}},
        {At(-Spacing), {"tap moves", "focus 9"}},
        {At(2 * Spacing), {"tap moves", "focus 2"}},
        {At(Spacing, 200), {}},
    };
    for (const auto& [point, expected] : cases) {
        Start(10);
        host.user.Tap(point);
        Rest();
        EXPECT_EQ(calls, expected) << point.x;
    }
}

TEST_F(Carousel, ATapOnAMovingRingAlwaysEndsWithAnItemInFocus) {
    // The second tap lands at a different moment of the move each time, so the stages of the move
    // are tried one after another.
    for (int frames = 1; frames < 45; ++frames) {
        Start(10);
        host.user.Tap(At(Spacing));
        host.Step(frames);
        host.user.Tap(At(150));
        const int rest = Rest();
        // The other calls depend on the moment of the tap, so only the focus of the resting item
        // is demanded.
        EXPECT_THAT(calls, testing::Contains(fmt::format("focus {}", rest))) << frames;
    }
}

TEST_F(Carousel, HuntsTheShorterWayRound) {
    // From 1 to 9 is two steps back against eight forward, so the ring moves right. At five steps
    // either way the tie goes to the path that does not cross from 9 to 0.
    const struct {
        int from;
        int to;
        float direction;
    } cases[] = {{1, 9, 1}, {9, 1, -1}, {0, 5, -1}, {5, 0, 1}, {3, 3, 0}};
    for (const auto& [from, to, direction] : cases) {
        Start(10, from);
        // A hunt must run even while scrolling is paused.
        scroll->PauseScroll(true);
        scroll->Hunt(to, 1);
        host.Step(3);
        EXPECT_EQ(glm::sign(FocusedX()), direction) << from << " to " << to;
        EXPECT_EQ(Rest(), to);
        // A hunt puts its item in focus without animation, hence "still", and one to the current
        // item reports nothing.
        EXPECT_EQ(calls, from == to ? Calls() : Calls{fmt::format("still {}", to)});
    }
}

TEST_F(Carousel, AHuntArrivesAlsoWhenItsTimeIsOverWithinOneFrame) {
    Start(100);
    scroll->Hunt(30, 0);
    EXPECT_EQ(Rest(), 30);
    EXPECT_THAT(Row(), ElementsAre(27, 28, 29, 30, 31, 32, 33));
}

TEST_F(Carousel, ADragEndsWhenItsFingerOrItsRightOfWayIsLost) {
    const std::pair<const char*, Action> cases[] = {
        {"cancelled", [&] { host.user.FingerCancel(); }},
        {"broken", [&] { scroll->BreakTouch(); }},
        {"a view opens", [&] { AppState::Instance()->SetUIViewMode(VornAppUIViewMode::DummyView); }},
        {"UI comes under the finger",
         [&] {
             host.Spawn(R"({"components": {"Canvas": {}, "UiRaycaster": {}},
                 "children": [{"components": {"RectTransform": {"anchor": "Fill"}, "Image": {}}}]})");
         }},
    };
    for (const auto& [reason, interrupt] : cases) {
        // The view opened by an earlier case would otherwise stay open and block the next drag.
        AppState::Instance()->SetUIViewMode({});
        Start(10);
        HoldAndDrag(-400);
        interrupt();
        // The finger is still down here, so it is the interruption that ends the drag. The ring
        // had moved 400, and the nearest item is at 300.
        EXPECT_EQ(Rest(), 1) << reason;
        host.user.FingerUp();
        host.Step();
    }
    calls.clear();
    // The full-screen image from the last case is still there and swallows the tap. For the same
    // reason that case has to come last.
    host.user.Tap(Middle);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Carousel, AFingerThatVanishesEndsTheDragWhereItWas) {
    Start(10);
    HoldAndDrag(-400);
    scroll->SetEnabled(false);
    // Lifted while the carousel is disabled, so on waking it looks for a touch that no longer
    // exists.
    host.user.FingerUp();
    host.Step(3);
    scroll->SetEnabled(true);
    host.ExpectError("Touch not found!");
    EXPECT_EQ(Rest(), 1);
}

TEST_F(Carousel, AFingerElsewhereEndsADragOfTheMouseWithoutAJump) {
    Start(10);
    host.user.MouseDown(At(600));
    host.Step(3);
    host.user.MouseMove(At(590));
    host.Step(20);
    const float held = FocusedX();
    host.ExpectError("Touch not found!");
    // At 300 above the centre the finger is outside the zone, yet it takes the place of the mouse.
    // The ring must stay where it was held, and 10 pixels are too few to leave item 0.
    host.user.FingerDown(At(0, 300));
    host.Step();
    EXPECT_NEAR(FocusedX(), held, 1);
    EXPECT_EQ(Rest(), 0);
}

TEST_F(Carousel, AHeldMouseIsHeardBesideARestingFinger) {
    Start(10);
    host.user.FingerDown(At(0, 300));
    host.Step();
    host.ExpectError("Touch not found!");
    host.user.MouseDown(At(90, 90));
    host.Step(2);
    EXPECT_EQ(calls, (Calls{"touch 0", "tap"})) << "the finger takes over again at once, and ends the touch";
}

TEST_F(Carousel, ASecondFingerElsewhereDoesNotDisturbTheFirst) {
    Start(10);
    host.StepSeconds(0.5);
    Input::SetMultiTouchEnabled(true);
    host.user.FingerDown(At(0, 300), 1);
    host.Step();
    HoldAndDrag(-400);
    host.user.FingerUp(1);
    host.StepSeconds(1);
    // A focus call would mean that lifting the other finger had ended the drag.
    EXPECT_THAT(calls, ElementsAre("swipe"));
    host.user.FingerUp();
    EXPECT_EQ(Rest(), 1);
}

TEST_F(Carousel, RemembersItsPlaceUnlessItNeverHadOne) {
    Start(10);
    scroll->Hunt(4, 0.5f);
    Rest();
    scroll->Unload();
    host.Step();
    // This carousel is never initialized, and the next Start destroys it; the 4 saved before must
    // survive that.
    Spawn();
    host.Step();

    // An empty ring must bear a swipe and a hunt in silence, and must not overwrite the saved
    // place either.
    Start(0, std::nullopt);
    host.user.Swipe(At(200), At(-200));
    scroll->Hunt(2, 1);
    host.StepSeconds(2);
    EXPECT_THAT(calls, IsEmpty());

    Start(10, std::nullopt);
    EXPECT_EQ(Rest(), 4);
}

TEST(CircleList, AveragesTheLastValuesOnly) {
    CircleList list(3);
    list.Add(100);
    list.Clear();
    // An empty list averages to 0 instead of dividing by nothing, and a single value is divided by
    // one, not by the capacity of three.
    EXPECT_EQ(list.GetAverage(), 0);
    list.Add(8);
    EXPECT_EQ(list.GetAverage(), 8);
    for (const float value : {50.0f, 1.0f, 2.0f, 6.0f}) list.Add(value);
    // Only 1, 2 and 6 are left of the values added, and 9 / 3 = 3.
    EXPECT_EQ(list.GetAverage(), 3);
}

TEST(SpeedTable, EndsAtTheWholeWayWhateverTheCurve) {
    const SpeedTable even(Curve::Constant(0, 1, 5));
    EXPECT_EQ(even.MaxIndex(), 99);
    // At constant speed, entry 49 of 0 to 99 is half of the way.
    EXPECT_NEAR(even.ShareAt(49), 0.5, 0.01);
    // Includes a curve of zero speed and one without keys, neither of which covers any way by
    // itself. The index lies far beyond the table and must yield exactly 1.
    for (const Curve& curve :
         {Curve::Linear(0, 0, 1, 1), Curve::Constant(0, 300, 1), Curve::Constant(0, 1, 0), Curve()}) {
        EXPECT_EQ(SpeedTable(curve).ShareAt(1'000'000), 1);
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
