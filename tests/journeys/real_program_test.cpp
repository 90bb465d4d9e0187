#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "drawing/contour/contour_drawable.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "journeys/app_driver.h"
#include "journeys/desktop.h"
#include "support/pixels.h"

namespace Tavo::Plimsy {
namespace {

using namespace std::chrono_literals;
using Testing::Await;

constexpr int Width = 640;
constexpr int Height = 360;
constexpr auto PauseBetweenSteps = 3s;

/// Where to click and draw, which cannot be seen from outside the program.
struct Rehearsal {
    struct Step {
        std::vector<std::vector<Vector2>> lines;
        /// Below the folder of the paintings.
        Path file;
    };

    Color paper;
    std::vector<Step> steps;
};

/// Draws the character that the gallery starts with.
Rehearsal Rehearse() {
    AppDriver app({.width = Width, .height = Height});
    app.SkipLogo();
    app.StartDrawing(app.Character());
    Rehearsal rehearsal{.paper = Camera::Main()->BackgroundColor()};
    for (auto zones = app.WaitForOpenZones(); !zones.empty(); zones = app.WaitForOpenZones()) {
        const Path file = zones.front()->UserPaintingSavePath("any");
        rehearsal.steps.push_back(
            {app.LinesOf(*zones.front()), file.lexically_relative(Application::DataFolder() / "any")});
        app.TraceStep();
    }
    return rehearsal;
}

TEST(RealProgram, IsPlayedWithAMouseFromTheLogoToASavedPainting) {
    const Rehearsal rehearsal = Rehearse();
    ASSERT_FALSE(rehearsal.steps.empty());

    const Testing::TemporaryFolder folder;
    const Path log = folder.Path() / "log.txt";
    // Nor does it write anything of its own outside its data folder, which it finds by itself.
    const Testing::PlacesOutside outside;
    const Path data = outside.DataFolder();
    const Testing::Desktop desktop(Width, Height);
    std::vector<std::string> command{desktop.Display(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "LANG=C"};
    std::ranges::copy(outside.Environment(), std::back_inserter(command));
    command.insert(command.end(), {Testing::BuildFolder() / "plimsy", "--size", fmt::format("{}x{}", Width, Height)});
    Testing::Program plimsy(command, log);
    const auto drag = [&](const std::vector<Vector2>& points, std::chrono::milliseconds rest) {
        if (!plimsy.IsRunning()) throw std::runtime_error("The program has ended: " + Files::ReadText(log));
        desktop.Drag(points, rest);
    };

    const auto isPaper = [&](int x, int y) {
        return static_cast<bool>(Testing::LooksLike(desktop.PixelAt(x, y), rehearsal.paper));
    };

    // One spot both skips the logo and picks the middle tile.
    Await("the paper and the pencils", [&] {
        drag({{Width / 2, Height / 3}}, 40ms);
        return isPaper(0, 0) && !isPaper(Width - 1, Height / 2);
    });

    // Strokes that come before their zone has opened do nothing, so each step is repeated until it has been stored.
    for (const auto& [lines, file] : rehearsal.steps) {
        const auto isStoredIn = [&](std::string_view place) { return std::filesystem::exists(data / place / file); };
        // Slower each time, in case the program is too slow to see every point.
        auto rest = 10ms;
        Await(file.string(), [&] {
            if (isStoredIn(ContourDrawable::SavePath_Temporary) || isStoredIn(ContourDrawable::SavePath_Final))
                return true;
            for (const auto& line : lines) drag(line, rest);
            // A zone is accepted only once the pencil has rested. Meanwhile the camera flies to the next.
            std::this_thread::sleep_for(PauseBetweenSteps);
            rest += 5ms;
            return false;
        });
    }
    Await("the finished painting", [&] {
        return std::ranges::all_of(rehearsal.steps, [&](const auto& step) {
            return std::filesystem::exists(data / ContourDrawable::SavePath_Final / step.file);
        });
    });
    Await("the show's backdrop", [&] { return !isPaper(0, 0); });

    EXPECT_EQ(plimsy.AskToQuit(), 0) << Files::ReadText(log);
    EXPECT_THAT(Files::ReadText(log), Not(testing::HasSubstr("error: ")));
    EXPECT_THAT(outside.StrayFiles(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tavo::Plimsy
