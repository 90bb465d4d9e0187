/*
 * Drives buttons, a toggle and a child-arranging container through scenes spawned from JSON, and
 * checks what a player would notice. The button tests share a fixture: one step builds a fresh
 * canvas and hooks the button's three reactions to a string, the test then presses through the
 * simulated user, and a last step lets time pass and takes the string. The container tests use no
 * pointer; they let a few frames run and compare anchored positions with sums worked out by hand.
 */
#include <gtest/gtest.h>

#include "interaction/controls/legacy_ui_button.h"
#include "interaction/controls/ui_container.h"
#include "interaction/controls/ui_toggle.h"
#include "services/services_host.h"

namespace Tavo::ToolKit {
namespace {

constexpr Vector2 OnButton{640, 360};
constexpr Vector2 Outside{100, 100};

// The reactions of successive buttons gather in one string, so a test with several cases must
// empty it between them, as EventsAfterWobble does.
class Buttons : public testing::Test {
protected:
    // Destroys the previous canvas first, so that a loop over cases has one button under the
    // pointer. The fields are pasted between the component's braces, so an empty string leaves the
    // defaults. The button's own scale is 2, which is why the tests measure the wobble against 2
    // and not 1.
    Ref<WobbleButton> Make(std::string_view type, std::string_view fields = "") {
        Destroy(canvas);
        canvas = host.Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}, "UiRaycaster": {{}}}}, "children": [
            {{"scale": 2, "components": {{"Image": {{}}, "{}": {{{}}}}},
              "children": [{{"name": "On"}}, {{"name": "Off"}}]}}]}})",
                                        type, fields));
        const auto button = canvas->GetComponentInChildren<WobbleButton>();
        button->OnStartReaction.Subscribe([this] { events += "start "; });
        button->OnEndReaction.Subscribe([this] { events += "end "; });
        button->OnClick.Subscribe([this] { events += "click "; });
        return button;
    }

    std::string EventsAfterWobble() {
        host.StepSeconds(0.6);
        // Taking the string leaves an empty one behind, so the next case starts from nothing.
        return std::exchange(events, {});
    }

    // Declared first, so it is built before and destroyed after the references below.
    Testing::ServicesHost host;
    Ref<SceneObject> canvas;
    std::string events;
};

TEST_F(Buttons, ReportAsTheirSettingsSay) {
    // The third column is what has arrived one frame into the press, the fourth is everything up
    // to the end of the wobble, including the third. With usePointerDown, "start " comes during
    // the press and must not come again on release. Switching off interactable silences the legacy
    // button only.
    const struct {
        const char* type;
        const char* fields;
        const char* whilePressed;
        const char* inAll;
    } cases[] = {
        {"UIButton", "", "", "start end click "},
        {"UIButton", R"("asyncTouch": true)", "", "start click end "},
        {"UIButton", R"("usePointerDown": true)", "start ", "start end click "},
        {"UIButton", R"("useOnPointerEnter": true)", "start ", "start end click "},
        {"UIButton", R"("duration": 0)", "", "start end click "},
        {"UIButton", R"("interactable": false)", "", "start end click "},
        {"Legacy.UIButton", "", "", "start end click "},
        {"Legacy.UIButton", R"("interactable": false)", "", ""},
    };
    for (const auto& [type, fields, whilePressed, inAll] : cases) {
        SCOPED_TRACE(std::string(type) + fields);
        const auto button = Make(type, fields);
        host.Step();
        host.user.FingerDown(OnButton);
        host.Step();
        // The events are compared but not taken, so the check after the release covers the whole
        // press.
        EXPECT_EQ(events, whilePressed);
        host.user.FingerUp();
        EXPECT_EQ(EventsAfterWobble(), inAll);
        EXPECT_NEAR(button->transform().LocalScale().x, 2, 0.02f);
    }
}

TEST_F(Buttons, PressThatLeavesOrIsCancelledDoesNotClick) {
    for (const char* type : {"UIButton", "Legacy.UIButton"}) {
        const auto button = Make(type);
        host.Step();
        host.user.FingerDown(OnButton);
        host.Step();
        // Proves that the press was felt; without it, the missing click below would prove nothing.
        EXPECT_GT(button->transform().LocalScale().x, 2) << type;
        host.user.FingerCancel();
        host.Step();
        host.user.Swipe(OnButton, Outside);
        // Neither the cancelled press nor the one that slides off may report even a start, and the
        // scale must be back at exactly 2.
        EXPECT_EQ(EventsAfterWobble(), "") << type;
        EXPECT_EQ(button->transform().LocalScale(), Vector3(2)) << type;
    }
}

TEST_F(Buttons, WobbleStartsWideEvenBeforeTheFirstFrameAndIgnoresPresses) {
    // So long a duration leaves the wobble practically at its beginning after one frame, so its
    // starting shape can be measured.
    const auto button = Make("UIButton", R"("duration": 100)");
    button->EmulateTouch();
    host.Step();
    // The shape starts an eighth wider and an eighth lower: 2 * 1.125 = 2.25 and 2 * 0.875 = 1.75.
    EXPECT_NEAR(button->transform().LocalScale().x, 2.25f, 0.001f);
    EXPECT_NEAR(button->transform().LocalScale().y, 1.75f, 0.001f);

    // With the wobble still running, neither an emulated nor a real press may add a second start.
    button->EmulateTouch();
    host.user.Tap(OnButton);
    EXPECT_EQ(events, "start ");
}

TEST_F(Buttons, OpenViewsLockThem) {
    const struct {
        const char* type;
        VornAppUIViewMode view;
        bool clicks;
    } cases[] = {
        {"UIButton", VornAppUIViewMode::ReviewView, false},
        {"UIButton", VornAppUIViewMode::ParentalGateView, true},
        {"Legacy.UIButton", VornAppUIViewMode::ReviewView, false},
        {"Legacy.UIButton", VornAppUIViewMode::ParentalGateView, false},
        {"Legacy.UIButton", VornAppUIViewMode::InfoView, true},
    };
    for (const auto& [type, view, clicks] : cases) {
        Make(type);
        host.Step();
        AppState::Instance()->SetUIViewMode(view);
        host.user.Tap(OnButton);
        // A locked button must stay silent altogether, so any event at all counts as a click here.
        EXPECT_EQ(!EventsAfterWobble().empty(), clicks) << type << ' ' << static_cast<int>(view);
    }
}

TEST_F(Buttons, ToggleTurnsOverOnAClick) {
    const auto toggle = Make("UIToggle", R"("isActiveOnStart": true, "isChangeOnClick": true,
        "activeSceneObject": "@./On", "inActiveSceneObject": "@./Off")")
                            .As<UIToggle>();
    host.Step();
    // The state is checked before each tap, so the second and third rounds see the result of the
    // tap before them.
    for (const bool active : {true, false, true}) {
        EXPECT_EQ(toggle->IsActive(), active);
        EXPECT_EQ(toggle->transform().Find("On")->sceneObject().ActiveSelf(), active);
        EXPECT_EQ(toggle->transform().Find("Off")->sceneObject().ActiveSelf(), !active);
        host.user.Tap(OnButton);
        // Called for the waiting alone: a press during a running wobble is ignored, so the next
        // tap would be lost.
        EventsAfterWobble();
    }
}

/// A container of 100 by 100 whose children are squares of these sizes, with their pivots at the bottom left.
Ref<UIContainer> MakeContainer(Testing::TestHost& host, std::string_view fields, const std::vector<float>& sizes) {
    const auto root =
        host.Spawn(fmt::format(R"({{"components": {{"RectTransform": {{}}, "UIContainer": {{{}}}}}}})", fields));
    for (const float size : sizes) {
        const auto child = SceneObject::Create("Child", root->transform())->AddComponent<RectTransform>();
        // With anchor and pivot both at the bottom left, an anchored position is the distance from
        // the container's corner to the child's.
        child->SetAnchor(Anchor::BottomLeft);
        child->SetPivot(Vector2(0));
        child->SetSize(Vector2(size));
    }
    host.Step(3);
    return root->GetComponent<UIContainer>();
}

RectTransform& ChildOf(const Ref<UIContainer>& container, int index) {
    return *container->transform().Child(index).GetComponent<RectTransform>();
}

TEST(UIContainer, DistributesItsChildren) {
    // Sizes 10, 20 and 30 leave 40 of 100 free. Middle puts 20 before the first; Distribute makes
    // two gaps of 20, giving 0, 30, 70; Spread makes four of 10, giving 10, 30, 60. Scale doubles
    // 10 and 40 to fill the width, and sizes that add up to zero stay at 0. On Y the first child
    // is the uppermost, so it stands on the other two at 20 + 30 = 50.
    const struct {
        const char* axis;
        const char* mode;
        std::vector<float> sizes, starts;
    } cases[] = {
        {"X", "Start", {10, 20, 30}, {0, 10, 30}},
        {"X", "Middle", {10, 20, 30}, {20, 30, 50}},
        {"X", "End", {10, 20, 30}, {40, 50, 70}},
        {"X", "Distribute", {10, 20, 30}, {0, 30, 70}},
        {"X", "Distribute", {10}, {0}},
        {"X", "Spread", {10, 20, 30}, {10, 30, 60}},
        {"X", "Scale", {10, 40}, {0, 20}},
        {"X", "Scale", {0, 0}, {0, 0}},
        {"Y", "Start", {10, 20, 30}, {50, 30, 0}},
    };
    Testing::TestHost host;
    for (const auto& [axis, mode, sizes, starts] : cases) {
        const auto container =
            MakeContainer(host, fmt::format(R"("DistributeAxis": "{}", "DistributeMode": "{}")", axis, mode), sizes);
        for (int i = 0; i < std::ssize(starts); ++i) {
            // The comparison serves as the index: 0 picks x and 1 picks y.
            EXPECT_FLOAT_EQ(ChildOf(container, i).AnchoredPosition()[*axis == 'Y'], starts[i]) << axis << mode << i;
        }
    }
}

TEST(UIContainer, HoldsOneSideOfAChildThatGrows) {
    Testing::TestHost host;
    const auto container = MakeContainer(host, R"("DistributeAxis": "X", "DistributeMode": "Start",
        "EnableAxisAlignment": true, "AlignmentOtherAxis": "End")",
                                         {10});
    // The pivot is at the bottom, so the top edge is y plus the height. Scaled by 3 the child is
    // 30 high, and y has to drop by 20 to keep that edge in place.
    const float top = ChildOf(container, 0).AnchoredPosition().y + 10;
    ChildOf(container, 0).transform().SetLocalScale(Vector3(3));
    host.Step();
    EXPECT_FLOAT_EQ(ChildOf(container, 0).AnchoredPosition().y + 30, top);
}

}  // namespace

}  // namespace Tavo::ToolKit
