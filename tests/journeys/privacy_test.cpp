#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/net/web_request.h"
#include "journeys/app_driver.h"
#include "support/temporary_folder.h"

namespace Tavo::Plimsy {
namespace {

namespace fs = std::filesystem;

/// The folders where a program may put things of its own, each pointed at an empty one.
constexpr const char* PlacesOutside[] = {"HOME",           "TMPDIR",        "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                         "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};

/// What the libraries below the app write there, whoever runs them: Mesa its cache of compiled shaders. (The sound
/// library's PulseAudio client also makes an empty folder, "pulse", in XDG_RUNTIME_DIR.)
bool IsOfTheLibraries(const Path& file) { return file.string().starts_with("XDG_CACHE_HOME/mesa_shader_cache/"); }

std::vector<std::string> FilesBelow(const Path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path file = entry.path().lexically_relative(folder);
        if (!entry.is_directory() && !IsOfTheLibraries(file)) files.push_back(file.string());
    }
    return files;
}

TEST(Journey, AWholeJourneyUsesNoNetworkAndWritesOnlyInTheDataFolder) {
    const Testing::TemporaryFolder outside;
    for (const char* place : PlacesOutside) fs::create_directory(outside.Path() / place);
    const Path data = outside.Path() / "XDG_DATA_HOME/plimsy";

    InNewProcess([&] {
        for (const char* place : PlacesOutside) setenv(place, (outside.Path() / place).c_str(), 1);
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
        EXPECT_EQ(WebRequests::TransferCount(), 0u);
        EXPECT_EQ(WebRequests::PendingCount(), 0u);
    });

    ASSERT_TRUE(fs::exists(data / "SavedTextures"));
    fs::remove_all(data);
    EXPECT_THAT(FilesBelow(outside.Path()), testing::IsEmpty());
}

}  // namespace
}  // namespace Tavo::Plimsy
