/*
 * Presses the back key twice while a screen is still fading in, for Draw, Choose and Play in turn,
 * and expects a single return to the gallery.
 */
#include <gtest/gtest.h>

#include "engine/scene/search.h"
#include "interaction/windows/base_view.h"
#include "journeys/app_driver.h"

namespace Tavo::Plimsy {
namespace {

TEST(LeavingAScreen, TheFirstWishWinsAlsoInTheMiddleOfAFade) {
    AppDriver app;
    const auto backDuringFadeIn = [&](AppScreen screen) {
        app.WaitUntil("the fade-in", [&] { return app.CurrentScreen() == screen; });
        app.host.Step(30);
        app.PressBack();
        app.PressBack();
        app.WaitFor(AppScreen::Gallery);
        // A second press that was obeyed too could leave another view behind.
        EXPECT_EQ(FindComponents<BaseView>().size(), 1u) << "after " << EnumName(screen);
    };
    app.SkipLogo();
    app.TapTile("car");
    backDuringFadeIn(AppScreen::Draw);

    app.TapTile("car");
    app.WaitFor(AppScreen::Draw);
    app.FinishDrawing();
    app.PressBack();
    app.WaitFor(AppScreen::Gallery);
    app.TapTile("car");
    backDuringFadeIn(AppScreen::Choose);

    app.TapTile("car");
    app.WaitFor(AppScreen::Choose);
    app.Tap("Play");
    // This press comes right after the tap on Play and must lose to it: the next line still waits
    // for the Play screen.
    app.PressBack();
    backDuringFadeIn(AppScreen::Play);
}

}  // namespace
}  // namespace Tavo::Plimsy
