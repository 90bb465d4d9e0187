/*
 * Draws zones with real graphics and judges the screen by single pixels and by comparing whole
 * captures. The tests set up a view, play a drawing script, trace the contours and look at points
 * whose colour is known. Two of them then spawn the cat anew to check that the finished painting
 * comes back from its files.
 */
#include <algorithm>

#include "engine/render/presenter.h"
#include "support/drawing_fixture.h"
#include "support/pixels.h"

namespace Tavo::ToolKit {
namespace {

using Testing::LooksLike;
using Testing::Screenshot;

class DrawingLook : public DrawingFixture {
protected:
    DrawingLook() : DrawingFixture({.graphics = true, .width = 1024, .height = 768}) {}

    // Takes a fraction of the head's rectangle, not a screen position, so the same spot can be
    // sampled wherever the camera stands.
    Color32 PixelAt(Vector2 fraction) const {
        const Int2D point = Int2D::Floor(OnScreen(head, fraction));
        return Testing::ScreenPixel(point.X, point.Y);
    }

    void ZoomOnHead() {
        camera->transform().SetPosition({0, 200, -100});
        camera->SetOrthographicSize(420);
    }
};

TEST_F(DrawingLook, ATracedZoneLooksTheSameLiveFinishedAndReloaded) {
    const Color pencil = ToColor(settings->MarkerColor = {255, 90, 95, 255});
    // Path points are fractions of the zone and can go straight to PixelAt. The first one is
    // already painted by a partial trace.
    const Vector2 onLine = head->deriv_info.Metadata()->PaintPaths.front().Points.front();
    const Vector2 inside(0.5f, 0.8f);
    const Vector2 outside(0.03f, 0.03f);
    Screenshot("zone_0_unpainted");
    ZoomOnHead();
    const auto player = Play("hide all @Body\ndraw 1.5 @Body/head\nenddraw");
    AwaitOpen(head);
    Screenshot("zone_1_guide");

    Trace(head, 0.6f);
    // The stroke begins outside the zone and crosses its corner, yet the corner must keep the
    // background colour: paint shows only within the contour.
    host.user.Swipe(OnScreen(head, outside) - 40.0f, OnScreen(head, {0.4f, 0.4f}));
    Step();
    Screenshot("zone_2_stroke");
    EXPECT_TRUE(LooksLike(PixelAt(onLine), pencil));
    EXPECT_TRUE(LooksLike(PixelAt(outside), camera->BackgroundColor()));

    Trace(head);
    ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); }));
    Screenshot("zone_3_finished");
    EXPECT_TRUE(LooksLike(PixelAt(onLine), pencil));
    EXPECT_TRUE(LooksLike(PixelAt(inside), Colors::White));
    EXPECT_TRUE(LooksLike(PixelAt(outside), camera->BackgroundColor()));
    const Picture finished = CaptureScreen();

    SpawnCat();
    Testing::MakePlayer("hide all B=0 @Body\nshow B=0 @Body/head", cat)->TryStart();
    Step();
    Screenshot("zone_4_reloaded");
    const Picture reloaded = CaptureScreen();
    int largestDifference = 0;
    for (std::size_t i = 0; i < finished.pixels.size(); ++i) {
        // Green is compared because the pencil's 90 is further from white's 255 than its red or
        // blue is.
        largestDifference = std::max(largestDifference, std::abs(finished.pixels[i].g - reloaded.pixels[i].g));
    }
    // Filtering an edge before the filling is added, or after, differs by up to a quarter of its contrast.
    EXPECT_LE(largestDifference, (255 - settings->MarkerColor.g) / 4 + 2);
}

TEST_F(DrawingLook, WithoutBakingTheShadersShowTheSame) {
    settings->BakeDistanceFields = false;
    ZoomOnHead();
    Play("hide all @Body\ndraw 1.5 @Body/head");
    AwaitOpen(head);
    Trace(head, 0.6f);
    Screenshot("zone_unbaked");
    const std::vector<Vector2>& line = head->deriv_info.Metadata()->PaintPaths.front().Points;
    EXPECT_TRUE(LooksLike(PixelAt(line.front()), Colors::Red));
    // A trace of 0.6 leaves the point four fifths along the first path unpainted, so the guide is
    // seen there.
    EXPECT_LT(PixelAt(line[line.size() * 4 / 5]).r, 250) << "the guide's line";
    EXPECT_GT(PixelAt({0.5f, 0.5f}).r, ToColor32(camera->BackgroundColor()).r + 20) << "the guide's veil";
}

TEST_F(DrawingLook, TheGuideOfARearZoneLetsTheLineInFrontShowThrough) {
    const auto ear = head->transform().Find("earLeft")->GetComponent<ContourDrawable>();
    ZoomOnHead();
    Play("hide all @Body\ndraw 1.5 @Body/head\ndraw 1.5 @Body/head/earLeft");
    AwaitOpen(head);
    Trace(head);
    AwaitOpen(ear);
    Screenshot("zone_behind_another");
    // A world point where the ear's guide meets the head's line. The red pencil has hardly any
    // green, so a low value means the line still shows.
    const Int2D whereTheyMeet = Int2D::Floor(camera->WorldToScreen({-190, 348, 0}));
    EXPECT_LT(Testing::ScreenPixel(whereTheyMeet.X, whereTheyMeet.Y).g, 128);
}

TEST_F(DrawingLook, AWholeCatIsTracedZoneByZoneAndComesBack) {
    const Color32 pencils[] = {{255, 159, 67, 255}, {155, 107, 242, 255}, {81, 207, 102, 255}, {255, 90, 95, 255}};
    std::string lines = "hide all @Body\nsetactive 1 @Sketch\n";
    // The loop below runs once for each of these seven zones, and the last check covers every zone
    // of the cat, so both depend on this list.
    for (const char* zone : {"head", "head/earLeft", "head/earRight", "tummy", "pawLeft", "pawRight", "tail"}) {
        lines += fmt::format("focuson time=0.1 size=0.55 nochild @Body/{0}\ndraw 1.5 @Body/{0}\n", zone);
    }
    settings->ZoneFadeDuration = settings->DelayBeforeAccept = 0.05f;
    const auto player = Play(lines + "enddraw\nsetactive 0 @Sketch\nshow all @Body\nfocuson time=0.1 size=0.85 @Body");
    for (int step = 0; step < 7; ++step) {
        // Waiting for the index keeps CurrentEntry from still naming the previous zone.
        ASSERT_TRUE(StepUntil([&] { return StageDraw::SequenceIndex() == step; })) << step;
        const Ref<ContourDrawable> zone = StageDraw::CurrentEntry()->Drawables.front();
        AwaitOpen(zone);
        settings->MarkerColor = pencils[step % std::size(pencils)];
        if (step == 1 || step == 6) Screenshot(fmt::format("cat_step_{}", step));
        Trace(zone);
    }
    ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); }));
    Screenshot("cat_finished");

    // The fresh cat has not been painted itself, so its paintings must come from the files that
    // enddraw made final.
    SpawnCat();
    camera->SetOrthographicSize(1800);
    Step();
    Screenshot("cat_reloaded_small");
    for (const auto& zone : cat->GetComponentsInChildren<ContourDrawable>()) {
        EXPECT_TRUE(zone->UserPaintingExists()) << zone->Name();
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
