/*
 * Starts tweens, moves and clips by their key through an AnimationSystem and checks what they
 * leave behind and when the completion callback runs. A test spawns a window from JSON, calls Play
 * with a key and a callback, and steps the host until the longest animation of that key is over.
 * Callbacks may themselves start another key or destroy the window. The last test chains objects
 * in a group, where each one's finish starts the next.
 */
#include "interaction/animation/animation_system.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "interaction/animation/animation_group_component.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

TEST(AnimationSystem, CompletesOnceAfterTheLastAnimationOfItsKey) {
    Testing::TestHost host;
    // The fade takes 6 frames, the rotation 12 and the scale 30, so the scale decides when "Show"
    // is complete. The inactive child must not count, or its 99 seconds would hold the callback
    // back.
    const auto window = host.Spawn(R"({"components": {"AnimationSystem": {}, "CanvasGroup": {},
        "CanvasGroupFadeTweenAnimation": {"key": "Show", "targetValue": 0.5, "duration": 0.1},
        "RotationTweenAnimation": {"key": "Show", "targetValue": [0, 0, 90], "duration": 0.2},
        "ScaleTweenAnimation": [{"key": "Show", "useInitValue": true, "targetValue": 2, "duration": 0.5},
                                {"key": "Hide", "duration": 0.1}],
        "LocalScaleSettings": {"key": "Big", "scale": 9}},
        "children": [{"active": false, "components": {"ScaleTweenAnimation": {"key": "Show", "duration": 99}}}]})");
    const auto system = window->GetComponent<AnimationSystem>();
    std::string log;
    // Keys are case-sensitive. Nothing is called "show", yet the callback still runs, so a caller
    // waiting for it isn't left hanging.
    system->Play("show", [&] { log += "none "; });
    system->Play("Show", [&] {
        // "shown" is logged after this call and still comes before "hidden", so the inner callback
        // has to wait for its own animation.
        system->Play("Hide", [&] { log += "hidden"; });
        log += "shown ";
    });
    // With useInitValue the start value is applied by Play itself, before a frame has passed.
    EXPECT_EQ(window->transform().LocalScale(), Vector3(0));
    host.Step(28);
    EXPECT_EQ(log, "none ");
    EXPECT_EQ(window->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_NEAR(window->transform().EulerAngles().z, 90, 0.01f);
    host.Step(30);
    EXPECT_EQ(log, "none shown hidden");

    system->SetImmediately("Big");
    EXPECT_EQ(window->transform().LocalScale(), Vector3(9));
    // A second Play of a running key replaces the first one's callback. The new one destroys the
    // window from inside its own completion, which the system has to survive.
    system->Play("Hide", [] { FAIL() << "taken over"; });
    system->Play("Hide", [&] { DestroyImmediately(window); });
    host.Step(10);
    EXPECT_FALSE(window);
}

TEST(AnimationSystem, PlaysWhatItsFileHasActiveWhateverIsActiveLater) {
    Testing::TestHost host;
    host.WriteContent("Test/Badge.template.json", R"({"components": {"AnimationSystem": {}}, "children": [
        {"name": "Star", "components": {"ScaleTweenAnimation": {"key": "Show", "targetValue": 2, "duration": 0.1}}},
        {"name": "Hidden", "active": false, "components": {
            "ScaleTweenAnimation": {"key": "Show", "targetValue": 3, "duration": 0.1},
            "LocalScaleSettings": {"key": "Big", "scale": 9}}}]})");
    const auto badge = host.Spawn(R"({"template": "Test/Badge", "active": false})");
    SceneObject& star = badge->transform().Find("Star")->sceneObject();
    SceneObject& hidden = badge->transform().Find("Hidden")->sceneObject();
    // The star is off when the badge wakes and the hidden child is switched on afterwards, the
    // reverse of what the file says. The file wins: the star plays to 2, and the hidden child
    // keeps scale 1 instead of taking 3 or 9.
    star.SetActive(false);
    badge->SetActive(true);
    star.SetActive(true);
    hidden.SetActive(true);

    const auto system = badge->GetComponent<AnimationSystem>();
    int shown = 0;
    system->Play("Show", [&] { ++shown; });
    system->SetImmediately("Big");
    EXPECT_EQ(shown, 0);
    host.Step(10);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(star.transform().LocalScale(), Vector3(2)) << "the copy's own star";
    EXPECT_EQ(hidden.transform().LocalScale(), Vector3(1));
}

TEST(AnimationSystem, MovesAnElementToItsPoints) {
    // The element starts at (1, 2) and is 40 by 20. Left of the mark gives x 100 + 40, Top gives y
    // 200 - 20, and the other axis stays although the move type is All. A vertical move keeps x;
    // in the two-step sequence the offset takes x from 1 to 8 and the second step leaves it there.
    // A start offset of (10, 20) gives (11, 22), and the empty move changes nothing.
    const struct {
        const char* moves;
        Vector2 end;
    } cases[] = {
        {R"([{"moveType": "All", "targetPoint": {"pointType": "Object", "targetObject": "@Mark", "anchorType": "Left"}}])",
         {140, 2}},
        {R"([{"moveType": "All", "targetPoint": {"pointType": "Object", "targetObject": "@Mark", "anchorType": "Top"}}])",
         {1, 180}},
        {R"([{"moveType": "Vertical", "targetPoint": {"pointType": "Relative", "coordinates": [5, 5]}}])", {1, 15}},
        {R"([{"targetPoint": {"pointType": "Offset", "offset": 7}, "duration": 0.05},
             {"targetPoint": {"anchorType": "Bottom"}, "moveType": "Vertical", "duration": 0.1}])",
         {8, 22}},
        {R"([{}], "startPoint": {"pointType": "Offset", "offset": [10, 20]})", {11, 22}},
    };
    Testing::TestHost host;
    for (const auto& [moves, end] : cases) {
        // The case text is pasted in after "sequence", so a case can close the array and add
        // further fields such as startPoint.
        const auto root = host.Spawn(std::string(R"({"children": [
            {"name": "Mark", "components": {"RectTransform": {"anchoredPosition": [100, 200]}}},
            {"components": {"RectTransform": {"anchoredPosition": [1, 2], "sizeDelta": [40, 20], "pivot": 0},
                            "UIMoveTweenAnimation": {"sequence": )") +
                                     moves + "}}}]}");
        root->GetComponentInChildren<AnimationComponent>()->Play({});
        // Ten frames cover the longest sequence, 0.05 + 0.1 s or nine frames.
        host.Step(10);
        EXPECT_EQ(root->transform().Child(1).GetComponent<RectTransform>()->AnchoredPosition(), end) << moves;
    }
}

TEST(AnimationSystem, ClipsReportAtTheirEndOrAtTheirEvent) {
    Testing::TestHost host;
    host.WriteContent("Pop.json", R"({"type": "AnimationClip", "length": 1,
        "events": [{"time": 0.5, "method": "AnimationKeyExecuted"}]})");
    // One wrapper reports at the end of the one-second clip, the other at its event at 0.5 s,
    // frame 30. There the clip is still running, so the Play inside the callback has no effect and
    // the count stays at 1.
    for (const auto& [wrapper, due] : {std::pair("LegacyAnimation", 61), {"LegacyAnimationWithKey", 30}}) {
        const auto system =
            host.Spawn(std::string(R"({"components": {"AnimationSystem": {}, "ClipPlayer": {"clip": "Pop"}, ")") +
                       wrapper + R"(": {"key": "Pop", "animationClip": "Pop", "legacyAnimation": "@"}}})")
                ->GetComponent<AnimationSystem>();
        int plays = 0;
        system->Play("Pop", [&] {
            ++plays;
            system->Play("Pop", [&] { ++plays; });
        });
        host.Step(due - 1);
        EXPECT_EQ(plays, 0) << wrapper;
        host.Step(2);
        EXPECT_EQ(plays, 1) << wrapper;
        host.Step(65);
        EXPECT_EQ(plays, due > 60 ? 2 : 1) << "only a clip that has ended can start again from its callback";
    }
}

TEST(AnimationGroup, PlaysInTurnUntilUnloaded) {
    // Keeps the completion action instead of calling it, so that the test decides when each object
    // is finished.
    struct Tool : IDynamicAnimationObject {
        void PlayGroupAnimation(Action done) override { finish = std::move(done); }
        Action finish;
    };
    Testing::TestHost host;
    for (const bool unload : {false, true}) {
        const auto group = host.Spawn("{}")->AddComponent<AnimationGroupComponent>();
        const auto first = New<Tool>(), second = New<Tool>();
        bool done = false;
        group->StartAnimation({first, second}, [&] { done = true; });
        EXPECT_FALSE(second->finish);
        if (unload) group->Unload();
        first->finish();
        EXPECT_FALSE(done);
        // Asserts rather than expects, since the next line calls this action. After Unload a late
        // finish of the first object must neither start the second nor report the group as done.
        ASSERT_EQ(second->finish == nullptr, unload);
        if (!unload) second->finish();
        EXPECT_EQ(done, !unload);
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
