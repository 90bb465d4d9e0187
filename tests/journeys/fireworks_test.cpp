/*
 * Plays the owl's show from the finished drawing to the gallery, following the state of the star
 * character's animation systems. The journey runs with graphics and takes screenshots of the
 * start, the dance and the end. It leaves the second dance halfway, to check that nothing of the
 * show stays behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/search.h"
#include "fireworks/animation/fireworks_animation_systems.h"
#include "fireworks/animation/fireworks_character.h"
#include "fireworks/authored/session_parameters.h"
#include "fireworks/entry/firework_spawner.h"
#include "interaction/audio/audio.h"
#include "journeys/app_driver.h"
#include "support/pixels.h"

namespace Tavo::Plimsy {
namespace {

// Answers false while there is no star character, so it can be polled before the show has created
// one.
bool StarsAre(FireworksAnimationSystems::State state) {
    const auto stars = FindComponent<FireworksCharacter>();
    return stars && stars->GetPlayCharacterComponent()->Systems().GetState() == state;
}

bool StarsDance() { return StarsAre(FireworksAnimationSystems::State::CharacterAnimation); }

// One enabled renderer is enough for a yes, so the no expected during the dance means that all of
// them are off.
bool DrawingIsShown() {
    return std::ranges::any_of(FindComponent<SessionParameters>()->RenderersToDeactivate, &Component::Enabled);
}

TEST(Journey, AnOwlOfStarsDancesTwiceAndIsLeftInTheMiddle) {
    AppDriver app({.graphics = true});
    app.SkipLogo();
    app.TapTile("owl");
    app.WaitFor(AppScreen::Draw);
    app.FinishDrawing();

    app.WaitUntil("the stars appear", [] { return StarsAre(FireworksAnimationSystems::State::ExplosionAnimation); });
    // Lets the explosion spread for 50 frames before its picture is taken.
    app.host.Step(50);
    Testing::Screenshot("fireworks_start");
    app.WaitUntil("the stars dance", StarsDance);
    app.host.StepSeconds(1);
    EXPECT_FALSE(DrawingIsShown());
    EXPECT_TRUE(FindSceneObject("NightSky(Clone)"));
    EXPECT_EQ(Audio::FindSound("DrawBackground")->Volume(), 0) << "the tune plays alone";
    Testing::Screenshot("fireworks_dance");
    app.WaitForEndOfShow();
    EXPECT_TRUE(DrawingIsShown());
    Testing::Screenshot("fireworks_end");

    app.Tap("Restart");
    app.WaitUntil("the stars dance again", StarsDance);
    // A swipe across the running show must bring up a firework sound, whose disappearance is
    // checked at the end.
    app.host.user.Swipe({100, 100}, {200, 100});
    EXPECT_TRUE(FindComponent<PlayFireworkSound>());
    app.PressBack();
    app.WaitFor(AppScreen::Gallery);

    for (const char* part : {"Fireworks Component", "FireworksCharacter(Clone)", "NightSky(Clone)", "FireworksRoot"}) {
        EXPECT_FALSE(FindSceneObject(part)) << part;
    }
    EXPECT_FALSE(FindComponent<PlayFireworkSound>(true));
}

}  // namespace
}  // namespace Tavo::Plimsy
