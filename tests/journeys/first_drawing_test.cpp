/*
 * Follows a child's first drawing up to its show, and then starts the app a second time on the
 * same data folder.
 */
#include <gtest/gtest.h>

#include "journeys/app_driver.h"
#include "support/temporary_folder.h"

namespace Tavo::Plimsy {
namespace {

TEST(Journey, FromTheFirstStartToAShowThatTheNextStartCanPlayAgain) {
    const Testing::TemporaryFolder data;

    // Each start has a process of its own, so the folder is the only thing that can carry the
    // painting over.
    InNewProcess([&] {
        AppDriver app({.dataFolder = data.Path()});
        app.SkipLogo();
        app.TapTile("cat");
        app.WaitFor(AppScreen::Draw);

        ASSERT_TRUE(app.TraceStep());
        EXPECT_TRUE(app.SavedPaintings().empty()) << "only a finished drawing is kept";
        app.FinishDrawing();
        EXPECT_EQ(app.SavedPaintings().size(), 7u) << "one for each zone";

        app.WaitForEndOfShow();
        app.Tap("Home");
        app.WaitFor(AppScreen::Gallery);
    });

    InNewProcess([&] {
        AppDriver app({.dataFolder = data.Path()});
        app.SkipLogo();
        app.TapTile("cat");
        // The tile led straight to Draw the first time; Choose shows that the saved painting was
        // found.
        app.WaitFor(AppScreen::Choose);
        app.Tap("Play");
        app.WaitFor(AppScreen::Play);
        app.PressBack();
        app.WaitFor(AppScreen::Gallery);
    });
}

}  // namespace
}  // namespace Tavo::Plimsy
