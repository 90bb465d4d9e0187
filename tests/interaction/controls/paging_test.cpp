/*
 * Checks four ways of leafing through content: a screen scroller, a row of dots, a slide strip and
 * a menu that switches its objects. The scroller tests replace its surroundings: a fake collection
 * counts the pages it makes and drops, and a fake scenario holds each transition open until the
 * test finishes it, so the state in mid-transition can be examined. Changes are logged as text,
 * ".." for a start and ">" for a change, and compared as one string.
 */
#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "interaction/controls/menu_state.h"
#include "interaction/controls/pagination.h"
#include "interaction/controls/slide_scroller.h"
#include "interaction/screen_scroll/screen_scroll_behaviour.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

class Page : public Component, public IPoolingSceneObject {
public:
    Transform& GetTransform() override { return transform(); }
    int index = -1;
};

// Marks a page with its index when it is filled and with -1 when it is emptied, so a page left on
// show after unloading would betray itself.
class Book : public IScrollCollectionService {
public:
    Ref<IPoolingSceneObject> Create(int) override {
        ++created;
        return SceneObject::Create()->AddComponent<Page>();
    }
    void Initialize(int index, const Ref<IPoolingSceneObject>& screen) override { screen.As<Page>()->index = index; }
    void Unload(const Ref<IPoolingSceneObject>& screen) override { screen.As<Page>()->index = -1; }
    void Dispose(const Ref<IPoolingSceneObject>&) override { ++disposed; }

    int created = 0;
    int disposed = 0;
};

/// Ends its transitions when the test says so.
class HeldScenario : public BaseScreenAnimationScenario {
public:
    void PlayScenario(bool, ScreenHolder&, ScreenHolder&, Action completed) override { pending.push_back(completed); }
    void Finish() {
        // The list is swapped out before the calls, so a callback that starts another transition
        // adds to a new list and not to the one being walked.
        for (const Action& completed : std::exchange(pending, {})) completed();
    }

private:
    std::vector<Action> pending;
};

class ScreenScroll : public testing::Test {
protected:
    void Open(std::string_view fields) {
        // The type has to be registered before the JSON below can name it.
        RegisterTypes<HeldScenario>();
        host.WriteContent("Test/Holder.template.json", R"({"components": {"ScreenHolder": {"container": "@."}}})");
        scroll = host.Spawn(fmt::format(R"({{"components": {{"HeldScenario": {{}}, "ScreenScrollBehaviour":
            {{"screen": "Test/Holder", "contentContainer": "@.", {}}}}}}})",
                                        fields))
                     ->GetComponent<ScrollBehaviour>();
        scroll->StartChanging.Subscribe(
            [this](auto change) { events += fmt::format("{}..{} ", change.From, change.To); });
        scroll->Changed.Subscribe([this](auto change) { events += fmt::format("{}>{} ", change.From, change.To); });
        // Asked before there are any pages, this must do nothing. The listeners are already in
        // place, so any change would show in the log.
        scroll->MoveToNext();
        scroll->Initialize(book, 4, 0);
    }

    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const auto& page : scroll->GetComponentsInChildren<Page>()) shown.push_back(page->index);
        return shown;
    }

    Testing::TestHost host;
    Ref<Book> book = New<Book>();
    Ref<ScrollBehaviour> scroll;
    std::string events;
};

TEST_F(ScreenScroll, SlidesWithItsScenarioAndBouncesAtTheEnds) {
    Open(R"("animationScenario": "@.")");
    const auto scenario = scroll->GetComponent<HeldScenario>();
    // Without pooling, a page is made for each of the four places right away.
    EXPECT_EQ(book->created, 4);
    // Asks for another screen while the start of a change is being announced. The log shows no
    // "0..2", so the request is ignored.
    scroll->StartChanging.Subscribe([this](auto) { scroll->MoveTo(2); });

    // A step past either end is reported as a change to -1 or 4 without a start before it, and the
    // screen stays. Moving to the current screen reports nothing.
    scroll->MoveToPrevious();
    scroll->MoveTo(0);
    scroll->MoveTo(3);
    // Until the scenario finishes, the old and the new page are both on show.
    EXPECT_EQ(Shown(), (std::vector{0, 3}));
    scenario->Finish();
    scroll->MoveToNext();
    EXPECT_EQ(events, "0>-1 0..3 0>3 3>4 ");

    // The first of these is unfinished when the second is asked for, so both set out from 3 and
    // lead to 2. Completing both must leave that page on show once.
    scroll->MoveToPrevious();
    scroll->MoveToPrevious();
    scenario->Finish();
    EXPECT_EQ(Shown(), std::vector{2}) << "two overlapping transitions to one screen";
}

TEST_F(ScreenScroll, PoolReusesHoldersUntilItIsDisposed) {
    Open(R"("usePooling": true)");
    scroll->MoveToNext();
    scroll->MoveToNext();
    // Disposes of the scroller from inside its own notification, the moment at which it is still
    // busy with the move.
    scroll->Changed.Subscribe([this](auto) { scroll->Dispose(); });
    scroll->MoveToNext();
    scroll->MoveToPrevious();
    // No starts are logged, as there is no scenario to play, and the step back after the disposal
    // has no effect.
    EXPECT_EQ(events, "0>1 1>2 2>3 ");
    EXPECT_EQ(Shown(), std::vector{3});
    // Two pages served all four places. The one on show remains, and only the other is handed back
    // for disposal.
    EXPECT_EQ(book->created, 2);
    EXPECT_EQ(book->disposed, 1);
}

TEST(Pagination, KeepsExactlyOneDotOn) {
    Testing::TestHost host;
    const auto row = host.Spawn(R"({"components": {"Canvas": {}, "UiRaycaster": {},
        "PaginationBehaviour": {"itemsContainer": "@."}}})")
                         ->GetComponent<PaginationBehaviour>();
    std::vector<Ref<PaginationToggle>> dots;
    row->Initialize(
        [&](int index) {
            // The dots are 200 apart starting from the screen's centre at 640, so a tap at 840
            // hits dot 1.
            const auto dot = host.Spawn(fmt::format(
                R"({{"position": [{}, 0], "components": {{"Image": {{}}, "PaginationToggle": {{}}}}}})", index * 200));
            return dots.emplace_back(dot->GetComponent<PaginationToggle>());
        },
        3);
    std::string events;
    row->PaginationChanged.Subscribe([&](auto change) { events += fmt::format("{}>{} ", change.From, change.To); });
    const auto lit = [&] { return fmt::format("{:d}{:d}{:d}", dots[0]->IsOn(), dots[1]->IsOn(), dots[2]->IsOn()); };

    // Out of range at both ends, and the dot already lit: none of them may change the light or be
    // reported.
    for (const int ignored : {-1, 0, 3}) row->ActivateItem(ignored);
    EXPECT_EQ(lit(), "100");
    row->ActivateItemWithoutNotify(2);
    EXPECT_EQ(lit(), "001");
    host.user.Tap({840, 360});
    // The second tap hits the dot that is already on, which must neither go out nor report again.
    host.user.Tap({840, 360});
    EXPECT_EQ(lit(), "010");
    EXPECT_EQ(events, "2>1 ");

    // A listener that chooses another dot has the last word.
    row->PaginationChanged.Subscribe([&](auto change) {
        if (change.To == 0) row->ActivateItem(2);
    });
    row->ActivateItem(0);
    EXPECT_EQ(lit(), "001");
    EXPECT_EQ(row->ActiveIndex(), 2);
    // The nested change still gives 1 as its origin, although the change to 0 has just been
    // announced.
    EXPECT_EQ(events, "2>1 1>0 1>2 ");

    Destroy(row);
    // The dots were spawned on their own but go with the row, and a reference to a destroyed
    // object tests as false.
    host.Step(2);
    EXPECT_FALSE(dots[0]);
}

TEST(SlideScroller, SettlesOnWholeSlidesWrapsAndAdvancesByItself) {
    Testing::TestHost host;
    const auto root = host.Spawn(R"({"components": {"RectTransform": {}, "SlideScroller": {
          "slideIndicators": ["@0", "@1", "@2", "@3", "@4"], "scrollViewRect": "@.", "scrollContentRect": "@Strip",
          "slidesCount": 5, "speed": 100}},
        "children": [{"name": "Strip", "components": {"RectTransform": {"anchor": "Fill"}}},
          {"name": "0"}, {"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}]})");
    const auto scroller = root->GetComponent<SlideScroller>();
    const auto strip = root->transform().Find("Strip")->GetComponent<RectTransform>();
    // As a scroll view does, report where the strip is whenever it has moved.
    float reported = -100;
    // Feeds movement back to the scroller only when there is some. Five slides of 100 have a
    // travel of 400, so an offset of -200 is reported as 0.5.
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            host.Step();
            const float x = strip->OffsetMin().x;
            if (std::exchange(reported, x) != x) scroller->OnValueChanged({-x / 400, 0});
        }
    };

    // Positions are in slides. A drag of 0.3 is enough to go on to the next slide, while 0.1 falls
    // back. Beyond the inner three the strip wraps: heading for 4 ends at 1, and heading for 0
    // ends at 3.
    const struct {
        float from, to;
        int slide;
    } drags[] = {
        {2, 2.3f, 3}, {3, 2.3f, 2}, {2, 2.1f, 2}, {3, 2.7f, 2}, {3, 3.6f, 1}, {1, 0.4f, 3},
    };
    for (const auto& [from, to, slide] : drags) {
        scroller->OnScrollViewTouchBegin();
        run(2);
        scroller->OnValueChanged({from / 4, 0});
        scroller->OnValueChanged({to / 4, 0});
        scroller->OnScrollViewTouchEnd();
        run(60);
        EXPECT_NEAR(strip->OffsetMin().x, -100.0f * slide, 0.01f) << from << " to " << to;
        // The strip itself is child 0, so the indicators begin at 1.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(root->transform().Child(i + 1).sceneObject().ActiveSelf(), i == slide);
    }

    // The last drag ended on slide 3, and the strip still stands there. Within the next 80 frames
    // it moves on unaided, past the end and round to slide 1.
    run(160);
    EXPECT_NEAR(strip->OffsetMin().x, -300, 0.01f);
    run(80);
    EXPECT_NEAR(strip->OffsetMin().x, -100, 0.01f);
}

TEST(MenuState, SwitchesAndMovesTheObjectsOfItsOwnCopy) {
    Testing::TestHost host;
    // The copy's own children are checked, so references still pointing into the original would
    // fail. The null among the active objects must be passed over.
    const auto menu = Instantiate(host.Spawn(R"({"components": {"MenuState": {"activeObjects": [null, "@A"],
        "inactiveObjects": ["@B"], "movableObjects": {"keys": ["@B"], "values": [70]}}},
        "children": [{"name": "A"}, {"name": "B", "position": [5, 6, 7], "components": {"RectTransform": {}}}]})"));
    menu->GetComponent<MenuState>()->ApplyState(false);
    menu->GetComponent<MenuState>()->MoveObjects();
    EXPECT_FALSE(menu->transform().Child(0).sceneObject().ActiveSelf());
    EXPECT_TRUE(menu->transform().Child(1).sceneObject().ActiveSelf());
    // Only y takes the value 70; x and z keep what they had.
    EXPECT_EQ(menu->transform().Child(1).LocalPosition(), Vector3(5, 70, 7));
}

}  // namespace

}  // namespace Tavo::ToolKit
