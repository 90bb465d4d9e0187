/*
 * Plays one whole journey, from the logo through a drawing, its show, the settings and a second
 * visit to the same tile, in a process of its own. Then it checks that no web request was made and
 * that no file strayed outside the data folder.
 */
#include <gmock/gmock.h>

#include "engine/net/web_request.h"
#include "journeys/app_driver.h"
#include "journeys/desktop.h"

namespace Tavo::Plimsy {
namespace {

TEST(Journey, AWholeJourneyUsesNoNetworkAndWritesOnlyInTheDataFolder) {
    const Testing::PlacesOutside outside;
    const Path data = outside.DataFolder();

    InNewProcess([&] {
        outside.Enter();
        {
            AppDriver app({.graphics = true, .dataFolder = data});
            app.SkipLogo();
            app.StartDrawing("cat");
            app.FinishDrawing();
            app.WaitForEndOfShow();
            app.Tap("Home");
            app.WaitFor(AppScreen::Gallery);
            app.Tap("Settings");
            app.Tap("Music");
            app.Tap("Close");
            app.host.StepSeconds(1);
            app.TapTile("cat");
            app.WaitFor(AppScreen::Choose);
            app.Tap("Play");
            app.WaitFor(AppScreen::Play);
            app.PressBack();
            app.WaitFor(AppScreen::Gallery);
        }
        // These counts live in the memory of the child process, so they are checked here; files
        // outlast it and are checked after it ends.
        EXPECT_EQ(WebRequests::TransferCount(), 0u);
        EXPECT_EQ(WebRequests::PendingCount(), 0u);
    });

    EXPECT_TRUE(std::filesystem::exists(data / "SavedTextures"));
    EXPECT_THAT(outside.StrayFiles(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tavo::Plimsy
