/*
 * Draws pictures through AppDriver without graphics and judges the result by the painting files
 * that the app saves. The fixture opens the cat, TraceWith paints one zone and remembers its file,
 * and ShareOf measures how much of a file's paint has a given colour. A file can be measured only
 * after FinishDrawing, so the tests collect paths first and read them at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/contour/contour_drawable.h"
#include "drawing/contour/painting_file.h"
#include "engine/core/application.h"
#include "journeys/app_driver.h"

namespace Tavo::Plimsy {
namespace {

constexpr Color32 Red{0xff, 0x5a, 0x5f, 0xff};
constexpr Color32 Green{0x51, 0xcf, 0x66, 0xff};
constexpr Color32 Blue{0x3f, 0xa9, 0xf5, 0xff};
/// The rest is the stroke's soft edge.
constexpr float NearlyAll = 0.8f;

Path FileOf(const ContourDrawable& zone) { return zone.UserPaintingSavePath(ContourDrawable::SavePath_Final); }

/// How much of the paint in a painting's file has about that colour.
float ShareOf(Color32 color, const Path& file) {
    // The largest difference allowed in a channel, exclusive: against Red, a pixel of 250, 100, 95
    // is off by 10 and matches.
    constexpr int Tolerance = 24;
    const ZonePainting painting = ZonePainting::FromBytes(Files::ReadBytes(file));
    float painted = 0;
    float matching = 0;
    for (const Color32& pixel : painting.pixels.Pixels()) {
        // Pixels whose channels are all above 231 count as the zone's white filling, not as paint.
        // Those that are not fully opaque are left out as well.
        const bool isFilling = std::min({pixel.r, pixel.g, pixel.b}) > 0xff - Tolerance;
        if (pixel.a != 0xff || isFilling) continue;
        ++painted;
        matching += std::max({std::abs(pixel.r - color.r), std::abs(pixel.g - color.g), std::abs(pixel.b - color.b)}) <
                    Tolerance;
    }
    // A file without paint gives 0 / 0, which is NaN and fails EXPECT_GT and EXPECT_LT alike, so
    // an empty painting cannot pass.
    return matching / painted;
}

class Drawing : public testing::Test {
protected:
    Drawing() {
        app.SkipLogo();
        app.StartDrawing("cat");
    }

    Ref<ContourDrawable> OpenZone() { return app.WaitForOpenZones().at(0); }

    /// Traces the open zone, and answers the file that it will be kept in.
    Path TraceWith(DrawToolType tool) {
        app.PickTool(tool);
        // The path is taken before the tracing, because a finished step opens the next zone and
        // OpenZone would then answer that one.
        const Path file = FileOf(*OpenZone());
        app.TraceStep();
        return file;
    }

    Ref<ContourDrawable> ZoneAfter(std::string_view arrow) {
        app.Tap(arrow);
        // Gives the change of zones time to finish, or to prove that it does not come.
        app.host.StepSeconds(2);
        return OpenZone();
    }

    std::vector<Bytes> SavedBytes() const {
        std::vector<Bytes> files;
        for (const Path& file : app.SavedPaintings())
            files.push_back(Files::ReadBytes(Application::DataFolder() / file));
        return files;
    }

    AppDriver app;
};

TEST_F(Drawing, PencilsPaintTheirColourTheRainbowManyAndTheEraserNone) {
    const Path rainbow = TraceWith(DrawToolType::Gradient);
    const Path red = TraceWith(DrawToolType::Red);

    const Ref<ContourDrawable> zone = OpenZone();
    // Paints a share of the same zone with the tool, and answers how complete the zone is once the
    // measurement is done.
    const auto completenessAfter = [&](DrawToolType tool, float share) {
        app.PickTool(tool);
        app.Trace(zone, share);
        app.WaitUntil("the measurement", [&] { return zone->CompletenessIsCalculated; });
        app.host.Step();
        return zone->Completeness;
    };
    EXPECT_GT(completenessAfter(DrawToolType::Green, 0.3f), 0.2f);
    // The eraser must bring the zone back to exactly nothing. The blue tracing that follows then
    // starts afresh, and green left behind would lower its share of Blue.
    EXPECT_EQ(completenessAfter(DrawToolType::Eraser, 1), 0);
    const Path corrected = TraceWith(DrawToolType::Blue);
    const Path rainbowAgain = TraceWith(DrawToolType::Gradient);
    app.FinishDrawing();

    EXPECT_GT(ShareOf(Red, red), NearlyAll);
    EXPECT_GT(ShareOf(Blue, corrected), NearlyAll);
    // No single pencil colour may fill half of a rainbow, neither in the first zone nor after
    // other tools were used.
    for (const Color32 color : {Red, Green, Blue}) {
        for (const Path& file : {rainbow, rainbowAgain}) EXPECT_LT(ShareOf(color, file), 0.5f) << file;
    }
}

TEST_F(Drawing, TheArrowsGoBackToAFinishedZoneAndOnAgainButSkipNothing) {
    const Ref<ContourDrawable> first = OpenZone();
    // In the first zone, while it is unfinished, both arrows leave the child where it is.
    EXPECT_EQ(ZoneAfter("Previous"), first);
    EXPECT_EQ(ZoneAfter("Next"), first);

    const Path file = TraceWith(DrawToolType::Red);
    const Ref<ContourDrawable> second = OpenZone();
    ASSERT_NE(second, first);
    ASSERT_EQ(ZoneAfter("Previous"), first);
    app.PickTool(DrawToolType::Blue);
    // Blue goes over half of the finished red zone, so both colours must be found in its file at
    // the end, each with more than a quarter.
    app.Trace(first, 0.5f);
    app.host.StepSeconds(2);
    EXPECT_EQ(OpenZone(), first) << "a zone that the child came back to waits for the arrow";

    EXPECT_EQ(ZoneAfter("Next"), second);
    app.FinishDrawing();
    EXPECT_GT(ShareOf(Red, file), 0.25f);
    EXPECT_GT(ShareOf(Blue, file), 0.25f);
}

TEST_F(Drawing, OnlyAFinishedRedrawingReplacesTheOlderPainting) {
    const Path file = TraceWith(DrawToolType::Red);
    app.FinishDrawing();
    // The bytes are kept to show below that a redrawing left halfway changes none of the files.
    const std::vector<Bytes> older = SavedBytes();

    app.WaitForEndOfShow();
    app.Tap("Redraw");
    app.WaitFor(AppScreen::Draw);
    EXPECT_EQ(TraceWith(DrawToolType::Green), file) << "from the first zone on";
    // The second zone is only begun, so the drawing is left with one zone finished and one not.
    app.Trace(OpenZone(), 0.3f);
    app.Tap("Home");
    app.WaitFor(AppScreen::Gallery);
    EXPECT_TRUE(SavedBytes() == older);

    app.StartDrawing("fish");
    app.FinishDrawing();
    EXPECT_GT(ShareOf(Red, file), NearlyAll) << "the abandoned zones are not kept along with another character's";
    app.Tap("Home");
    app.WaitFor(AppScreen::Gallery);

    // The same redrawing, now carried to its end, must replace the red file.
    app.TapTile("cat");
    app.WaitFor(AppScreen::Choose);
    app.Tap("Draw");
    app.WaitFor(AppScreen::Draw);
    TraceWith(DrawToolType::Blue);
    app.FinishDrawing();
    EXPECT_GT(ShareOf(Blue, file), NearlyAll);
}

}  // namespace
}  // namespace Tavo::Plimsy
