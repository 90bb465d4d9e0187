/*
 * Exercises the legacy buttons, pencils and overlay one piece at a time. Each scene is spawned
 * from JSON or a template, except for the rainbow, which is a plain function of a colour ring.
 * Time moves only when the host is stepped, so animations are sampled at chosen moments and
 * compared with values worked out from their lengths. Some of the state is static, as in
 * PencilDataCollector, Fading and TouchEffect, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "drawing/contour/contour_drawable.h"
#include "engine/scene/search.h"
#include "legacy_app/buttons/dui_container.h"
#include "legacy_app/buttons/dui_controller.h"
#include "legacy_app/main_scene/drawing_ui_controller.h"
#include "legacy_app/overlay/fading.h"
#include "legacy_app/overlay/touch_effect.h"
#include "legacy_app/pencils/pencil_data_collector.h"
#include "legacy_app/pencils/pencils_animation.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

TEST(LegacyButtons, AWobbleIsNotRestartedInItsFirstHalfAndEndsAtRest) {
    Testing::TestHost host;
    const auto button = host.Spawn(R"({"scale": 2, "components": {"MyWobbleReaction": {}}})");
    host.Step();
    button->SendMessage("OnMouseDownMT");
    host.Step();
    EXPECT_GT(button->transform().LocalScale().x, 2.15f);
    EXPECT_LT(button->transform().LocalScale().y, 1.85f);

    // The second touch comes about 0.2 s into the wobble. At 0.52 s the first wobble has run out
    // and the scale is exactly 2 again; one restarted by that touch would be only 0.32 s old and
    // still moving.
    host.StepSeconds(0.2);
    button->SendMessage("OnMouseDownMT");
    host.StepSeconds(0.32);
    EXPECT_EQ(button->transform().LocalScale(), Vector3(2));
}

TEST(LegacyButtons, ASelectionTurnsBackFromWhereItIs) {
    Testing::TestHost host;
    const auto button = host.Spawn(R"({"components": {"MyWobbleReaction": {"isAnimNeedToPlay": true},
        "ClipPlayer": {"clip": {"type": "AnimationClip", "name": "Rise",
            "tracks": [{"field": "position.y", "ease": "Linear", "keys": [[0, 0], [1, 60]]}]}}}})")
                            ->GetComponent<MyWobbleReaction>();
    // Steps first and reads the height afterwards. The clip rises 60 units in one second, which is
    // one unit a frame.
    const auto heightAfter = [&](int frames) { return host.Step(frames), button->transform().LocalPosition().y; };
    button->DoTouch();
    EXPECT_NEAR(heightAfter(30), 30, 2);
    button->Unselect();
    EXPECT_NEAR(heightAfter(10), 20, 2);
    button->DoTouch();
    // The rise goes on from 20, reaches 60 after 40 frames and holds there. The next Unselect
    // therefore falls from 60, and is at 50 ten frames later.
    EXPECT_EQ(heightAfter(60), 60);
    button->Unselect();
    EXPECT_NEAR(heightAfter(10), 50, 2);
}

TEST(LegacyButtons, TheRandomColourRepeatsNeitherOfTheLastTwo) {
    Testing::TestHost host;
    const auto root =
        host.Spawn(R"({"components": {"ContourAnalyzisSettings": {}, "DUIController": {"cas": "@"}}, "children": [
        {"name": "Random", "tag": "DrawingButton", "components": {"MyDUIButton": {"btnType": "random"}}},
        {"name": "Eraser", "tag": "DrawingButton", "components": {"MyDUIButton": {"btnType": "eraser"}}}]})");
    host.Step();
    const auto settings = root->GetComponent<ContourAnalyzisSettings>();
    const auto buttons = root->GetComponentsInChildren<MyDUIButton>();
    // The eraser is chosen first, so that the checks at the end show that a random colour takes
    // its place and deselects its button.
    buttons[1]->DoTouch();
    EXPECT_TRUE(settings->MarkerIsEraser);

    Color32 last, beforeLast;
    for (int press = 0; press < 50; ++press) {
        buttons[0]->DoTouch();
        EXPECT_NE(settings->MarkerColor, last);
        EXPECT_NE(settings->MarkerColor, beforeLast);
        // Shifts the history by one: the former last colour becomes the one before it, and the
        // current colour becomes the last.
        beforeLast = std::exchange(last, settings->MarkerColor);
    }
    EXPECT_FALSE(settings->MarkerIsEraser);
    EXPECT_FALSE(buttons[1]->selected);
}

TEST(LegacyButtons, ARowSharesItsFreeRoomByMode) {
    Testing::TestHost host;
    const auto row =
        host.Spawn(
                R"({"components": {"RectTransform": {"sizeDelta": [500, 100]}, "DUIContainer": {"distributeAxis": "X"}},
        "children": [{"components": {"RectTransform": {}}}, {"active": false, "components": {"RectTransform": {}}},
                     {"components": {"RectTransform": {}}}]})")
            ->GetComponent<DUIContainer>();
    using enum DUIContainer::DistributeModes;
    // The row is 500 wide and its two active children 100 each, which leaves 300 free. Middle puts
    // 150 before the first, so the centres are 200 and 300. Spread makes three gaps of 100, for
    // 150 and 350. Scale widens each child to 250, for 125 and 375. The inactive child must take
    // no room, which is why places 0 and 2 are read.
    const std::pair<DUIContainer::DistributeModes, Vector2> cases[] = {
        {Start, {50, 150}},      {Middle, {200, 300}}, {End, {350, 450}},
        {Distribute, {50, 450}}, {Spread, {150, 350}}, {Scale, {125, 375}},
    };
    const auto place = [&](int child) {
        return row->transform().Child(child).GetComponent<RectTransform>()->AnchoredPosition().x;
    };
    for (const auto& [mode, places] : cases) {
        row->distributeMode = mode;
        row->Refresh();
        EXPECT_EQ(Vector2(place(0), place(2)), places) << EnumName(mode);
    }
}

TEST(LegacyPencils, PopOutFromTheLastAndReturn) {
    Testing::TestHost host;
    const auto row = host.Spawn(R"({"components": {"PencilsAnimation": {}}, "children": [
        {"position": [80, 0], "components": {"RectTransform": {}}}, {"position": [80, 0], "components": {"RectTransform": {}}}]})");
    const auto x = [&](int child) { return row->transform().Child(child).LocalPosition().x; };
    row->GetComponent<PencilsAnimation>()->PlayAnimation();
    host.StepSeconds(0.13);
    // The last pencil sets off first: after 0.13 s it is already below 20 while the first is still
    // at its place.
    EXPECT_EQ(x(0), 80);
    EXPECT_LT(x(1), 20);
    host.StepSeconds(0.5);
    EXPECT_EQ(Vector2(x(0), x(1)), Vector2(80));
}

TEST(LegacyPencils, TheRainbowMixesNeighboursAndWraps) {
    const Color ring[] = {Colors::Red, Colors::Green, Colors::Blue};
    EXPECT_EQ(GradientColorAt(ring, 0), Colors::Red);
    // Position 2.5 lies halfway between blue and the red it wraps to. Position 3.5 is 0.5 after a
    // full turn, halfway between red and green.
    EXPECT_EQ(GradientColorAt(ring, 2.5f), Color(0.5f, 0, 0.5f));
    EXPECT_EQ(GradientColorAt(ring, 3.5f), Color(0.5f, 0.5f, 0));
}

TEST(LegacyPencils, TheCollectorCountsDabsAndChangesForEachZone) {
    Testing::TestHost host;
    const auto zone = host.Spawn(R"({"name": "ear", "active": false, "components": {"ContourDrawable": {}}})")
                          ->GetComponent<ContourDrawable>();
    PencilDataCollector::Start(3, 0);
    for (const int pencil : {0, 0, 2, 0, 0, 0, 0, 0}) {
        PencilDataCollector::SetNewPencil(pencil);
        ContourDrawable::OnPainterDraw(*zone, {});
    }
    // Both number strings have one entry for each of the three pencils. Pencil 0 was taken up
    // twice and pencil 2 once, hence 2_0_1. They made 7 and 1 of the 8 dabs, 87.5 and 12.5
    // percent, which come out as 88 and 12.
    EXPECT_EQ(PencilDataCollector::GetData(),
              (std::vector<PencilDataCollector::DrawExportData>{{"1_ear", "2_0_1", "88_0_12"}}));
    PencilDataCollector::Stop();
    ContourDrawable::OnPainterDraw(*zone, {});
    EXPECT_TRUE(PencilDataCollector::GetData().empty());
}

TEST(LegacyOverlay, TheScreenStaysCoveredUntilItIsUncoveredInTheLastColour) {
    Testing::TestHost host({.graphics = true, .width = 32, .height = 32});
    Testing::AddPixelCamera(Colors::Black);
    Fading::BeginFade(Fading::Cover, 0.8f, Colors::Red);
    host.StepSeconds(2);
    EXPECT_TRUE(Testing::LooksLike(Testing::ScreenPixel(3, 3), Colors::Red));

    // No colour is given, so the fade must keep the red of the cover. Halfway through, half of it
    // is left over the black camera.
    Fading::BeginFade(Fading::Uncover, 1);
    host.StepSeconds(0.5);
    EXPECT_TRUE(Testing::LooksLike(Testing::ScreenPixel(3, 3), Color(0.5f, 0, 0), 8));
    EXPECT_TRUE(Fading::IsFading());
    host.StepSeconds(0.6);
    EXPECT_FALSE(Fading::IsFading());
}

TEST(LegacyOverlay, TheOneTouchMarkerFollowsFadesAndGivesWay) {
    Testing::TestHost host;
    const auto spawn = [&] { return host.Spawn(R"({"template": "Legacy/Touch/Layer", "active": true})"); };
    spawn();
    const auto second = spawn();
    host.user.FingerDown({640, 720});
    host.Step(2);
    // Two layers were spawned from the same template, and only one may stay.
    EXPECT_FALSE(second);
    const auto marker = TouchEffect::Instance->TouchSceneObject;
    // The touch at screen height 720 lands at 768 in the scene, so the marker's place is converted
    // and not copied.
    EXPECT_NEAR(marker->transform().Position().y, 768, 3);

    host.user.FingerUp();
    host.StepSeconds(0.3);
    EXPECT_TRUE(marker);
    // From here a touch shows the chosen pencil in place of the marker, and the pencil is gone 0.6
    // s after the finger lifts.
    TouchEffect::TouchAndPencil = true;
    TouchEffect::SetPencil("Rainbow");
    host.user.FingerDown({640, 360});
    host.Step(2);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(FindSceneObject("Pencil(Clone)"));
    host.user.FingerUp();
    host.StepSeconds(0.6);
    EXPECT_FALSE(FindSceneObject("Pencil(Clone)"));
}

}  // namespace
}  // namespace Tavo::Plimsy
