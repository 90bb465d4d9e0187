/*
 * Drives UI controls through simulated fingers, mouse and keys on a screen of 1000 by 1000 and
 * checks what they report. The fixture builds a canvas from JSON, and host.user then feeds input
 * that the engine handles in its frames. PointerDiary records the pointer events as words; the
 * other tests look at hit lists, control state or values gathered by subscriptions.
 */
#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rich_text.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

/// Writes down what the pointer does to it.
class PointerDiary : public Component, public IPointerListener {
public:
    // Each word ends with a space, so a whole gesture reads as one string.
    void WhenPointerEnters(const PointerEvent&) override { entries += "enter "; }
    void WhenPointerExits(const PointerEvent&) override { entries += "exit "; }
    void WhenPointerDown(const PointerEvent&) override { entries += "down "; }
    void WhenPointerUp(const PointerEvent&) override { entries += "up "; }
    void WhenClicked(const PointerEvent&) override { entries += "click "; }

    std::string entries;
};

class Controls : public testing::Test {
protected:
    static constexpr Vector2 Middle{500, 500};
    // Lies beyond the controls that are built around the middle, so a press here counts as
    // elsewhere.
    static constexpr Vector2 Outside{900, 900};

    // Wraps the children in a canvas with a raycaster and runs one frame before any input. A
    // second call replaces the reference but does not destroy the earlier canvas.
    void Build(const std::string& children) {
        RegisterTypes<PointerDiary>();
        canvas = host.Spawn(R"({"components": {"Canvas": {}, "UiRaycaster": {}}, "children": [)" + children + "]}");
        host.Step();
    }

    template <class T>
    T& Find() {
        // Also searches inactive objects. The result is used unchecked, so the canvas must contain
        // a T; when there are several, the first one found is returned.
        return *canvas->GetComponentInChildren<T>(true);
    }

    std::string Diary() { return std::exchange(Find<PointerDiary>().entries, {}); }

    Testing::TestHost host{{.width = 1000, .height = 1000}};
    Ref<SceneObject> canvas;
};

TEST_F(Controls, ThePressedControlGetsTheRelease) {
    // The diary has no graphic of its own: the child image is hit, and the events must find their
    // way up to the parent.
    Build(R"({"components": {"RectTransform": {}, "PointerDiary": {}}, "children": [{"components": {"Image": {}}}]})");
    host.user.Tap(Middle);
    EXPECT_EQ(Diary(), "enter down up click exit ");
    host.user.Swipe(Middle, Outside);
    // Leaving before the release gives "exit" ahead of "up" and no click. A cancelled finger below
    // ends the same way.
    EXPECT_EQ(Diary(), "enter down exit up ");

    host.user.FingerDown(Middle);
    host.Step();
    host.user.FingerCancel();
    host.Step(2);
    EXPECT_EQ(Diary(), "enter down exit up ");

    host.user.Click(Middle);
    // No "exit" here, unlike after a tap, because the mouse stays over the control when its button
    // is released.
    EXPECT_EQ(Diary(), "enter down up click ");
    host.user.MouseDown(Middle);
    host.Step();
    host.user.SetFocused(false);
    host.Step(2);
    EXPECT_EQ(Diary().find("click"), std::string::npos);
}

TEST_F(Controls, EachFingerIsOverUiOrNotUntilItHasLifted) {
    Build(R"({"components": {"Image": {}}})");
    host.user.FingerDown(Outside, 0);
    host.user.FingerDown(Middle, 1);
    host.Step();
    EXPECT_FALSE(PointerEvents::IsPointerOverUi(0));
    EXPECT_TRUE(PointerEvents::IsPointerOverUi(1));
    host.user.FingerUp(1);
    host.Step();
    // The answer still holds in the frame of the lift and is gone one frame later, so code that
    // reacts to the release can still ask.
    EXPECT_TRUE(PointerEvents::IsPointerOverUi(1));
    host.Step();
    EXPECT_FALSE(PointerEvents::IsPointerOverUi());
}

TEST_F(Controls, OnlyReachableGraphicsAreHit) {
    // The cast lands 30 to the right of the middle. The clip is 20 wide and reaches only 10 to
    // each side, so it cuts the image off there. An alpha of 0 hides but still gets hit. A scale
    // of 0 in z makes the matrix impossible to invert, yet the flat image must still be found.
    const struct {
        const char* parent;
        bool hit;
    } cases[] = {
        {R"("components": {"CanvasGroup": {"alpha": 0}})", true},
        {R"("components": {"CanvasGroup": {"blocksRaycasts": false}})", false},
        {R"("components": {"Canvas": {}})", true},
        {R"("components": {"Canvas": {"enabled": false}})", false},
        {R"("components": {"Canvas": {}, "UiRaycaster": {"enabled": false}})", false},
        {R"("components": {"RectTransform": {"sizeDelta": 20}, "RectClip": {}})", false},
        {R"("scale": 0)", false},
        {R"("scale": [1, 1, 0], "rotation": 30)", true},
    };
    for (const auto& [parent, hit] : cases) {
        Build(std::string("{") + parent + R"(, "children": [{"components": {"Image": {}}}]})");
        EXPECT_EQ(PointerEvents::Cast(Middle + Vector2(30, 0)).size(), hit ? 1u : 0u) << parent;
        // Without this the old canvas would still be hit in the next round.
        DestroyImmediately(canvas);
    }
}

TEST_F(Controls, HitsComeFromTheFront) {
    host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    // Later siblings lie in front, so b comes before c although it is listed second. The canvas in
    // camera mode comes last despite its order of 9, and order 1 puts a ahead of the canvas built
    // here.
    Build(R"({"name": "c", "components": {"Image": {}}}, {"name": "b", "components": {"Image": {}}})");
    host.Spawn(
        R"({"name": "d", "components": {"Canvas": {"mode": "Camera", "sortingOrder": 9}, "UiRaycaster": {}, "Image": {}}})");
    host.Spawn(R"({"name": "a", "components": {"Canvas": {"sortingOrder": 1}, "UiRaycaster": {}, "Image": {}}})");
    std::string order;
    for (const Ref<Graphic>& hit : PointerEvents::Cast(Middle)) order += hit->Name();
    EXPECT_EQ(order, "abcd");
}

TEST_F(Controls, WiredCallsReachTheirOwnCopyAndSubscriptionsStayBehind) {
    // SetActive has no argument of its own and receives the new value of the toggle, while SetText
    // gets the fixed "lit".
    Build(R"({"name": "Switch", "components": {"Image": {}, "Toggle": {"OnValueChanged": [
                 {"target": "@./Lamp", "method": "SetActive"}, {"target": "@./Lamp", "method": "SetText", "argument": "lit"}]}},
              "children": [{"name": "Lamp", "active": false, "components": {"RichText": {}}}]})");
    int heard = 0;
    Find<Toggle>().OnValueChanged.Subscribe([&](bool) { ++heard; });
    // The copy is added after the original and covers it, so it takes the tap. Its calls go to its
    // own lamp, and the subscription made in code is not copied.
    const auto copy = Instantiate(Ref<Toggle>(Find<Toggle>()), canvas->transform());

    host.user.Tap(Middle);
    EXPECT_EQ(copy->GetComponentInChildren<RichText>()->Text(), "lit");
    EXPECT_FALSE(Find<RichText>().sceneObject().ActiveSelf());
    EXPECT_EQ(heard, 0);

    canvas->AddComponent<CanvasGroup>()->interactable = false;
    host.user.Tap(Middle);
    // A working toggle would have been switched off by the second tap.
    EXPECT_TRUE(copy->IsOn());
}

TEST_F(Controls, AScrollViewTakesOverADragGlidesAndSpringsBack) {
    Build(
        R"({"components": {"RectTransform": {"sizeDelta": 200}, "ScrollView": {"content": "@./Strip", "vertical": false}}, "children": [
        {"name": "Strip", "components": {"RectTransform": {"anchor": "Left", "pivot": [0, 0.5], "sizeDelta": [1200, 200]}, "Image": {}, "PointerDiary": {}}}]})");
    Vector2 reported(-1);
    Find<ScrollView>().OnValueChanged.Subscribe([&](Vector2 position) { reported = position; });

    host.user.Swipe(Middle + Vector2(50, 0), Middle + Vector2(-50, 40));
    EXPECT_EQ(Diary().find("click"), std::string::npos);
    // The strip is 1200 wide in a view of 200, so 1000 can be scrolled, and a drag of 100 to the
    // left moves it by 0.1. The upward 40 is ignored because vertical is false.
    EXPECT_NEAR(reported.x, 0.1f, 0.02f);
    host.StepSeconds(1);
    // The strip keeps gliding after the finger has lifted.
    EXPECT_GT(reported.x, 0.2f);
    EXPECT_EQ(Find<ScrollView>().content->AnchoredPosition().y, 0);

    Find<ScrollView>().SetNormalizedPosition({0, 0});
    host.user.Swipe(Middle, Outside);
    // The drag to the right pulls the strip past its start, hence a negative position, which must
    // spring back to 0.
    EXPECT_LT(reported.x, -0.1f);
    host.StepSeconds(2);
    EXPECT_NEAR(reported.x, 0, 1e-3);
}

TEST_F(Controls, AnInputFieldTakesKeysFromAPressUntilAPressElsewhere) {
    Build(
        R"({"components": {"RectTransform": {"sizeDelta": [400, 60]}, "RichText": {"alignment": "Left"}, "InputField": {"label": "@.", "text": "ёж"}}})");
    host.user.Click(Middle);
    host.user.Press(Key::Left);
    host.user.Type("<b>");
    host.Step();
    host.user.Press(Key::Backspace);
    // The click puts the caret behind the text and Left moves it between the two letters. Typing
    // gives ё<b>ж, and Backspace then removes the >.
    EXPECT_EQ(Find<InputField>().Text(), "ё<bж");
    EXPECT_EQ(Find<RichText>().Text(), "ё<bж");

    host.user.Click(Outside);
    host.user.Type("x");
    host.Step();
    EXPECT_EQ(Find<InputField>().Text(), "ё<bж");
}

TEST_F(Controls, ADropdownListsItsOptionsBelowItself) {
    Build(
        R"({"components": {"RectTransform": {"sizeDelta": [300, 50]}, "RichText": {}, "Dropdown": {"label": "@.", "options": ["a", "b", "c"]}}})");
    std::vector<int> chosen;
    Find<Dropdown>().OnValueChanged.Subscribe([&](int position) { chosen.push_back(position); });
    // Opens the list, closes it without a choice, opens it again and taps 150 below the middle.
    // With rows as tall as the control, 50, that is the middle of the third option.
    for (const Vector2& tap : {Middle, Outside, Middle, Middle - Vector2(0, 150)}) host.user.Tap(tap);
    EXPECT_EQ(chosen, std::vector{2});
    EXPECT_EQ(Find<RichText>().Text(), "c");
    EXPECT_FALSE(Find<Dropdown>().IsOpen());
}

}  // namespace
}  // namespace Tavo
