/*
 * Checks fades by the colour of single pixels. A blue canvas lies under the cover, so the mix read
 * back tells how far a fade has come. The tests start fades and step whole frames: a fade of
 * length 1 moves the cover by 1/30 a frame, one of length 2 by 1/60.
 */
#include "interaction/windows/fading_manager.h"

#include <gtest/gtest.h>

#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;

class Fader : public testing::Test {
protected:
    Fader() { host.Spawn(R"({"components": {"Canvas": {}, "Image": {"color": "blue"}}})"); }

    TestHost host{{.graphics = true, .width = 64, .height = 64}};
    Ref<FadingManager> fader =
        host.Spawn(R"({"components": {"FadingManager": {"faderCanvas": "@Canvas"}}, "children": [{"name": "Canvas"}]})")
            ->GetComponent<FadingManager>();
};

TEST_F(Fader, CoversWindowsInHalfItsTimeAndStays) {
    const SceneObject& canvas = fader->transform().Child(0).sceneObject();
    EXPECT_FALSE(canvas.ActiveSelf());
    int calls = 0;
    fader->BeginFade(1, 1, Colors::Red, [&] { ++calls; });
    host.Step(15);
    EXPECT_TRUE(LooksLike(ScreenPixel(5, 60), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(fader->IsFading() && canvas.ActiveSelf());

    host.Step(20);
    EXPECT_TRUE(LooksLike(ScreenPixel(60, 5), Colors::Red));
    // The screen stays red while the canvas is inactive again, so the finished cover does not hang
    // on that canvas.
    EXPECT_FALSE(fader->IsFading() || canvas.ActiveSelf());
    EXPECT_EQ(calls, 1);
}

TEST_F(Fader, ANewFadeGoesOnFromTheCoverOnScreen) {
    fader->BeginFade(1, 1, Colors::Red, [] { ADD_FAILURE() << "the dropped callback ran"; });
    host.Step(15);
    fader->BeginFade(-1, 2, Colors::Green);
    host.Step(15);
    EXPECT_TRUE(LooksLike(ScreenPixel(5, 5), {0, 0.25f, 0.75f}));
    host.Step(30);
    // From 0.5 the cover is gone after 30 frames at 1/60 each, but the fade still runs its full
    // 60, so it is not over after 45.
    EXPECT_TRUE(fader->IsFading());
    host.Step(20);
    EXPECT_FALSE(fader->IsFading());
}

TEST_F(Fader, AFadeOfNoLengthJumpsEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    fader->BeginFade(1, 0, Colors::Red);
    host.Step();
    fader->BeginFade(-1, 1, Colors::Green);
    host.Step();
    // With time standing still the cover stays full and only takes the new colour.
    EXPECT_TRUE(LooksLike(ScreenPixel(5, 5), Colors::Green));
    fader->BeginFade(-1, 0, Colors::Green);
    host.Step();
    EXPECT_TRUE(LooksLike(ScreenPixel(5, 5), Colors::Blue));
}

}  // namespace
}  // namespace Tavo::ToolKit
