/*
 * Drives single zones without a script: painting by finger, mouse and stylus, measuring
 * completeness, saving, loading, sizing and destruction. While a zone is open its paint lives in
 * the painter's tiles; closing it normally writes a temporary file and updates the painting's
 * pixmap and texture. TemporarySaves_MakeFinal turns temporary files into saved ones, which a
 * newly spawned cat loads.
 */
#include <algorithm>

#include "drawing/contour/draw_utilities.h"
#include "drawing/contour/painting_file.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"
#include "interaction/audio/audio.h"
#include "support/drawing_fixture.h"

namespace Tavo::ToolKit {
namespace {

using Zone = DrawingFixture;
using ThreadedZone = DrawingFixture;

// Counts exact matches in all four channels, so the blended rims of strokes are left out.
int CountOf(const Pixmap<Color32>& pixels, Color32 color) {
    return static_cast<int>(std::ranges::count(pixels.Span(), color));
}

// Sums the live tiles, which hold a stroke before it reaches PaintingPixmap or a file.
int CountOnTiles(ContourDrawable& zone, Color32 color) {
    int count = 0;
    for (const auto& [index, tile] : zone.Painter().Tiles()) count += CountOf(*tile->pixmap, color);
    return count;
}

Pixmap<Color32> PixelsIn(const Path& file) { return ZonePainting::FromBytes(Files::ReadBytes(file)).pixels; }

TEST_F(Zone, CompletesAMomentAfterTheStrokeAndTheEraserUndoesIt) {
    Open(head);
    Trace(head, 0.6f);
    EXPECT_NEAR(head->Completeness, 0.65f, 0.1f);
    Trace(head);
    EXPECT_GT(head->Completeness, 0.99f);
    // Full completeness alone is not enough: the zone counts as complete only after a further
    // delay.
    EXPECT_FALSE(head->IsComplete);
    EXPECT_TRUE(StepUntil([&] { return head->IsComplete; }));
    EXPECT_EQ(head->AverageColor(), Red);

    settings->MarkerIsEraser = true;
    // Erasing a little puts the measure below the threshold that completes a zone but not below
    // the one that takes this back, so a small correction does not flip the state.
    Trace(head, 0.08f);
    EXPECT_LT(head->Completeness, settings->SufficientCompleteness);
    EXPECT_TRUE(head->IsComplete) << "between the two thresholds nothing changes";
    Trace(head);
    EXPECT_EQ(head->Completeness, 0);
    EXPECT_FALSE(head->IsComplete);
    EXPECT_TRUE(head->NextOnComplete);
}

TEST_F(Zone, PressesPaintOnlyWhenTheyShould) {
    const Vector2 middle = OnScreen(head, {0.5f, 0.5f});
    head->SetEnabled(true);
    head->SetDrawingEnabled(true);
    host.user.Tap(middle);
    EXPECT_EQ(CountOnTiles(*head, Red), 0) << "while fading in";
    EXPECT_GT(head->TimeSinceMousePress, 0);

    AwaitOpen(head);
    const auto button = host.Spawn(R"({"components": {"Canvas": {}, "UiRaycaster": {}}, "children": [
        {"components": {"RectTransform": {"sizeDelta": [100, 100]}, "Image": {}}}]})");
    Step();
    // The swipe starts on the control and ends over the zone; where it began decides that nothing
    // is painted.
    host.user.Swipe({240, 180}, OnScreen(head, {0.8f, 0.8f}));
    EXPECT_EQ(CountOnTiles(*head, Red), 0) << "begun on a control";

    DestroyImmediately(button);
    host.user.Click(middle);
    EXPECT_GT(CountOnTiles(*head, Red), 0);
    host.user.Click(middle, 1);
    EXPECT_EQ(CountOnTiles(*head, Red), 0) << "the second button erases";
}

TEST_F(Zone, AStylusSizesTheBrush) {
    Open(head);
    // A flat opacity curve leaves pressure to change the size alone and keeps the ink exactly Red,
    // which CountOnTiles needs.
    settings->PenPressureOpacity = Curve::Constant(0, 1, 1);
    const auto dabAt = [&](Vector2 fraction, float pressure) {
        const int before = CountOnTiles(*head, Red);
        host.user.StylusDown(OnScreen(head, fraction), {.pressure = pressure});
        Step();
        host.user.StylusUp();
        Step();
        return CountOnTiles(*head, Red) - before;
    };
    // Twice the width is about four times the area, so a factor of 3 leaves some room. The two
    // dabs lie apart because only newly painted pixels are counted.
    EXPECT_GT(dabAt({0.3f, 0.5f}, 2), 3 * dabAt({0.6f, 0.5f}, 1));
}

TEST_F(Zone, ReplayedDabsLandWhereTheyWereReported) {
    std::vector<PainterDrawEventArgs> dabs;
    ContourDrawable::OnPainterDraw.Subscribe(head.Get(), [&](auto&, const auto& dab) { dabs.push_back(dab); });
    Open(head);
    Trace(head, 0.3f);
    const Pixmap<Color32> traced = head->PaintingPixmap().Copy();

    settings->MarkerColor = Blue;
    Open(head);
    // Each dab carries its own colour, so the replay comes out red although the marker is now
    // blue.
    for (const PainterDrawEventArgs& dab : dabs) head->MyDraw(dab.x, dab.y, dab.brushColor, dab.brushId);
    // A number with no brush behind it must neither throw nor leave a mark, or the comparison at
    // the end would fail.
    for (const int unknownBrush : {-1, 99}) {
        EXPECT_NO_THROW(head->MyDraw(dabs.front().x, dabs.front().y, Blue, unknownBrush));
        EXPECT_NO_THROW(head->MyDrawEraser(dabs.front().x, dabs.front().y, unknownBrush));
    }
    head->MySave();
    Step(2);
    // Keeps two empty pictures from passing as equal.
    EXPECT_GT(CountOf(traced, Red), 100);
    EXPECT_TRUE(std::ranges::equal(head->PaintingPixmap().Span(), traced.Span()));
}

TEST_F(Zone, SwitchedOffMidStrokeItSavesAllAndFallsSilent) {
    const Ref<AudioClip> scratching = settings->MarkerBrushPreset().paintSound;
    Open(head);
    // The last argument leaves the finger down, so the zone is closed in the middle of a stroke.
    Trace(head, 0.7f, false);
    const int painted = CountOnTiles(*head, Red);
    EXPECT_TRUE(Audio::FindSound(scratching));

    Close(head);
    EXPECT_NEAR(CountOf(PixelsIn(Temporary(head)), Red), painted, painted / 20);
    EXPECT_NEAR(std::ranges::count(head->PaintingTexture->Pixels(), Red), painted, painted / 20);
    EXPECT_FALSE(Audio::FindSound(scratching));
}

TEST_F(Zone, HiddenMidStrokeItFallsSilentAndPaintsOnWhenShownAgain) {
    const Ref<AudioClip> scratching = settings->MarkerBrushPreset().paintSound;
    Open(head);
    Trace(head, 0.3f, false);
    ASSERT_TRUE(Audio::FindSound(scratching));

    cat->SetActive(false);
    Step();
    EXPECT_FALSE(Audio::FindSound(scratching));

    cat->SetActive(true);
    const int painted = CountOnTiles(*head, Red);
    // No new press is made: the finger held since the trace goes on painting from here.
    host.user.FingerMove(OnScreen(head, {0.5f, 0.5f}));
    Step(3);
    EXPECT_GT(CountOnTiles(*head, Red), painted);
    EXPECT_TRUE(Audio::FindSound(scratching));
}

TEST_F(Zone, ReopenedItHasItsPaintingAgainHoweverItWasLeft) {
    for (const bool nonstop : {false, true}) {
        SCOPED_TRACE(nonstop ? "measured while painting" : "measured after each stroke");
        settings->NonstopCompletenessCalculations = nonstop;
        settings->ZoneFadeDuration = 0;
        Open(head);
        Trace(head, 0.7f);
        const int painted = CountOnTiles(*head, Red);
        // A zone closed while fading out stays hidden. Opened and closed again, it must be visible
        // at full alpha and still have its paint.
        head->FadeDirection = -1;
        Close(head);
        EXPECT_FALSE(head->GetComponent<Renderer>()->Enabled());

        head->SetDrawingEnabled(true);
        EXPECT_EQ(CountOnTiles(*head, Red), painted);
        Close(head);
        EXPECT_TRUE(head->GetComponent<Renderer>()->Enabled());
        EXPECT_EQ(head->PaintingMaterial().GetColor().a, 1);
    }
}

TEST_F(Zone, SizesItsPaintingByTheZoomWithinTheLimits) {
    // The screen is 360 pixels high and shows 1400 units, twice the orthographic size of 700, so
    // this is the zone's size in pixels.
    const Vector2 onScreen = head->DrawingZoneFullRect().Size() * (360 / 1400.0f);
    // This exceeds the largest resolution allowed, so the limit divides the size instead.
    settings->SpatialResolution = 9;
    EXPECT_EQ(head->RecalculatePaintingTextureSize(), Int2D::Round(onScreen / settings->SpatialResolutionMax));
    settings->DrawableResolutionOverride = 512;
    EXPECT_EQ(head->RecalculatePaintingTextureSize(), Int2D(512, ToInt(512 * onScreen.y / onScreen.x)));

    settings->SpatialResolutionMax = 4;
    ContourAnalyzisSettings::PerformanceMeasured = true;
    // A budget of a third of the full-size pixels gives a resolution of 3, the ratio itself, which
    // stays below the limit of 4.
    ContourAnalyzisSettings::MaxBakingPixels = tummy->CalcScaledSize(1).x * tummy->CalcScaledSize(1).y / 3;
    EXPECT_NEAR(tummy->FinalSpatialResolution(), 3, 0.05f);
}

TEST_F(Zone, DamagedFilesAndFailedWritesAreReportedAndSurvived) {
    Files::Write(Saved(head), "not a painting");
    host.ExpectError("cannot be read");
    SpawnCat();
    EXPECT_FALSE(head->UserPaintingExists());
    EXPECT_TRUE(head->LoadedUserData()) << "it shows the unpainted look";

    int saves = 0;
    ContourAnalyzisSettings::DrawingSaveHandler = [&](ContourDrawable&) { ++saves; };
    // A folder in the place of the file makes the write fail, and the save handler must hear only
    // of writes that succeed.
    Files::CreateFolder(Temporary(head));
    host.ExpectError("was not saved");
    Open(head);
    Close(head);
    EXPECT_EQ(saves, 0);
    Files::Remove(Temporary(head));
    head->SaveUserPainting();
    EXPECT_EQ(saves, 1);
}

TEST_F(Zone, DestroyedItGivesItsTilesBackButLeavesACloneItsPicture) {
    Open(head);
    Trace(head);
    Close(head);
    const Ref<SceneObject> clone = Instantiate(Ref<SceneObject>(head->sceneObject()));
    head->SetDrawingEnabled(true);
    // This reference keeps the tile object alive after its zone is gone, so that its released
    // pixmap can be checked.
    const Ref<TextureTile> tile = head->Painter().Tiles().begin()->second;

    DestroyImmediately(cat);
    Step();
    EXPECT_FALSE(tile->pixmap);
    EXPECT_TRUE(clone->GetComponent<Renderer>()->SharedMaterial()->GetTexture("_PaintingTex"));
}

TEST_F(Zone, AFreeCanvasSavesEveryStrokeAndLoadsItsTiles) {
    // Both canvases are called Wall, which also names the file, so the second finds the painting
    // of the first.
    const auto spawn = [&] {
        return host.Spawn(R"({"name": "Wall", "components": {"ContourDrawable": {"SaveTilesGlobal": true}}})")
            ->GetComponent<ContourDrawable>();
    };
    settings->MarkerScale = 6;
    const auto canvas = spawn();
    canvas->SetDrawingEnabled(true);
    host.user.Swipe({20, 20}, {400, 300});
    Step();
    ASSERT_TRUE(Files::Exists(Application::DataFolder() / "TemporaryTextures/GlobalTiles/Wall.painting"));
    ContourDrawable::TemporarySaves_MakeFinal();

    const auto loaded = spawn();
    loaded->ForceLoadUserPainting();
    EXPECT_GT(CountOnTiles(*loaded, Red), 1000);
    EXPECT_EQ(CountOnTiles(*loaded, Red), CountOnTiles(*canvas, Red));
    EXPECT_EQ(loaded->CanvasCoordSystem().Position(), canvas->CanvasCoordSystem().Position());
}

TEST_F(Zone, InReproductionModeItPaintsItsOwnTemplateAndSavesNothing) {
    head->deriv_info.ReproductionMode = true;
    // In this mode the zone's own colour is painted in place of the marker's red.
    head->deriv_info.MostCommonColor = Blue;
    Open(head);
    Trace(head);
    EXPECT_GT(CountOnTiles(*head, Blue), 100);
    Close(head);
    Step();
    EXPECT_GT(std::ranges::count(head->PaintingPixmap().Span(), Blue), 100);
    EXPECT_FALSE(Files::Exists(Temporary(head)));
}

TEST_F(Zone, AFinalPaintingComesBackPlainOnAZoneThatIsNoLongerDrawn) {
    Open(head);
    Trace(head, 0.5f);
    Close(head);
    ContourDrawable::TemporarySaves_MakeFinal();
    SpawnCat();
    const Ref<Material> shown = head->GetComponent<Renderer>()->SharedMaterial();
    // A zone that only shows its final painting uses a plain textured material without keywords,
    // and its component is switched off.
    EXPECT_EQ(shown->GetShader(), Shader::Find("Unlit/TintedTextureShader"));
    EXPECT_EQ(shown->MainTexture(), head->PaintingTexture);
    EXPECT_EQ(shown->EnabledKeywords(), Keywords());
    EXPECT_FALSE(head->Enabled());
}

TEST_F(Zone, ACharacterCountsAsPaintedOnceItsSavesAreFinal) {
    const DrawUtilities utilities;
    Open(head);
    // Opening and closing without a stroke still leaves a painting, but it counts only once it is
    // made final.
    Close(head);
    EXPECT_FALSE(utilities.DrawingExist(*cat) || SomeUtils::IsCharacterPainted(*cat));
    ContourDrawable::TemporarySaves_MakeFinal();
    EXPECT_TRUE(utilities.DrawingExist(*cat) && SomeUtils::IsCharacterPainted(*cat));
    EXPECT_FALSE(utilities.DrawingExist(camera->sceneObject()) || SomeUtils::IsCharacterPainted(camera->sceneObject()));

    head->deriv_info.SrcPath = R"(Assets\A/B/C\D/E/F)";
    // Both kinds of slash separate parts; the leading Assets is dropped, and so are the last two
    // parts, E and F.
    EXPECT_EQ(DrawUtilities::DrawPath(head->sceneObject()), Application::DataFolder() / "SavedTextures/A/B/C/D");
}

TEST_F(ThreadedZone, MayBePaintedResetAndDestroyedUnderItsWorkItem) {
    settings->NonstopCompletenessCalculations = true;
    settings->ZoneFadeDuration = 0;
    // Twelve rounds run each ending four times: a reset, a replacement by a new cat, and a close.
    // They follow directly on the swipe and AutoWin, when measuring may still be under way.
    for (int round = 0; round < 12; ++round) {
        head->SetEnabled(true);
        head->SetDrawingEnabled(true);
        host.user.Swipe(OnScreen(head, {0, 0}), OnScreen(head, {1, 1}), 4);
        head->AutoWin();
        if (round % 3 == 0) head->ResetDrawable();
        if (round % 3 == 1) SpawnCat();
        if (round % 3 == 2) {
            Close(head);
            // Read straight after Close, so the measurement must be finished by the time that
            // returns.
            EXPECT_GT(head->Completeness, 0.95f);
        }
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
