/*
 * The opening logos are run from the legacy scene list, with time advanced by hand and small
 * scenes written over the real ones where a test needs them. The tests check when the second logo
 * is reached, how a tap shortens the first, and what a splash wait does to the objects it holds
 * back.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

bool IsAtSecondLogo() { return bool(FindSceneObject("Logo/Rainbow")); }

TEST(LegacyBrandLogo, PlaysInFullOnlyOnceInARun) {
    Testing::TestHost host({.sceneList = "legacy"});
    host.StepSeconds(1.8);
    EXPECT_FALSE(IsAtSecondLogo());

    // This has to be written before the first logo ends, because the next scene is read when it
    // loads.
    host.WriteContent("Scenes/LegacyLogo.scene.json",
                      R"({"objects": [{"name": "Logo", "children": [{"name": "Rainbow"}]}]})");
    ASSERT_TRUE(host.StepUntil(IsAtSecondLogo));
    Scenes::Load(0);
    host.Step();
    // The first logo now gets a limit of 70 steps, as it has already played in this run.
    EXPECT_TRUE(host.StepUntil(IsAtSecondLogo, 70));
}

TEST(LegacyBrandLogo, ATapCutsTheAnimatedOneShortOnceItShows) {
    // The first scene loads as the host starts, so it can only be replaced from beforeStart.
    Testing::TestHost host({.sceneList = "legacy", .beforeStart = [](Testing::TestHost& starting) {
                                starting.WriteContent("Scenes/LegacyBrand.scene.json",
                                                      R"({"objects": [{"template": "Scenes/MainCamera"},
            {"components": {"ZuvoLogoController": {}, "CircleCollider": {"radius": 500},
                "Animator": {"graph": {"type": "AnimatorGraph", "states": [
                    {"name": "Idle", "transitions": [{"to": "Start", "trigger": "Start"}]},
                    {"name": "Start", "transitions": [{"to": "End", "trigger": "Stop"}]}, {"name": "End"}]}}}}]})");
                            }});
    // This tap comes too early and is ignored: 200 steps later the second logo is still not there.
    // The same tap after that brings it within 80.
    host.user.Tap({640, 360});
    EXPECT_FALSE(host.StepUntil(IsAtSecondLogo, 200));
    host.user.Tap({640, 360});
    EXPECT_TRUE(host.StepUntil(IsAtSecondLogo, 80));
}

TEST(LegacyBrandLogo, TheWaitForTheSplashBringsBackWhatWasActive) {
    Testing::TestHost host;
    // Hidden is inactive from the beginning. The wait must remember that and not simply activate
    // its whole list at the end.
    host.Spawn(R"({"components": {"WaitForSplashScreen": {"objects": ["@Shown", "@Hidden"]}},
                   "children": [{"name": "Shown"}, {"name": "Hidden", "active": false}]})");
    EXPECT_FALSE(FindSceneObject("Shown"));
    host.Step(2);
    EXPECT_TRUE(FindSceneObject("Shown"));
    EXPECT_FALSE(FindSceneObject("Hidden"));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Tavo::Plimsy
