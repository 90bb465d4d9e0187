/*
 * Runs drawing scripts through a scenario player and checks what they do to zones, shared
 * settings, the camera and the files. A typical test plays its lines, waits until a zone opens,
 * traces its contour wholly or in part, and steps frames until the script moves on. Draw lines
 * change settings that outlive them, so several tests check that these return to their old values.
 * Paintings start as temporary files and become saved ones at enddraw.
 */
#include <algorithm>

#include "drawing/commands/draw_options.h"
#include "drawing/contour/painting_file.h"
#include "drawing/extras/drawable_hint_animator.h"
#include "drawing/sprite_gui/sprite_gui_controller.h"
#include "drawing/sprite_gui/sprite_gui_widget.h"
#include "engine/core/time.h"
#include "engine/platform/engine_prefs.h"
#include "engine/render/renderer.h"
#include "interaction/input/mouse_emulator.h"
#include "scenario/animator_tools/looker.h"
#include "support/drawing_fixture.h"

namespace Tavo::ToolKit {
namespace {

using DrawCommands = DrawingFixture;

TEST_F(DrawCommands, AStepsSettingsHoldUntilItEndsOrIsLeft) {
    for (const bool leave : {false, true}) {
        const float sufficient = settings->SufficientCompleteness;
        const float eraser = settings->EraserScale;
        // The values reach the settings in different ways: 2 gives the marker scale, 0.5 halves
        // the eraser, 0.9 multiplies the sufficient completeness, and 7, past the end of the
        // presets, falls back to index 1.
        const auto player = Play("draw 2 0.5 accuracy=0.9 paint_mode=ADD marker_brush=7 @Body/head");
        AwaitOpen(head);
        EXPECT_TRUE(StageDraw::CurrentlyDrawing);
        EXPECT_EQ(settings->MarkerScale, 2);
        EXPECT_EQ(settings->EraserScale, eraser / 2);
        EXPECT_EQ(settings->SufficientCompleteness, sufficient * 0.9f);
        EXPECT_EQ(settings->PaintMode, PaintModes::Add);
        EXPECT_EQ(settings->MarkerBrushPresetID, 1) << "the last preset";

        // Destroying the player leaves the step halfway, while a full trace lets it end by itself.
        // Both must put the settings back.
        leave ? DestroyImmediately(player) : Trace(head);
        ASSERT_TRUE(StepUntil([] { return !StageDraw::CurrentlyDrawing; }));
        EXPECT_EQ(settings->MarkerScale, 1);
        EXPECT_EQ(settings->SufficientCompleteness, sufficient);
        EXPECT_EQ(settings->PaintMode, PaintModes::Alpha);
    }
}

// Adjustments apply in the order given, so B=0.5 and then B+=0.5 make 1. A hue past 1 wraps round,
// 1.5 being cyan's 0.5, and a value of 1 - 0.8 = 0.2 gives 0.2 * 255 = 51.
TEST(DrawOptions, AdjustTheMarkerColour) {
    const std::pair<Arguments, Color32> cases[] = {
        {{}, {255, 0, 0, 255}},
        {{"H+=0.5"}, {0, 255, 255, 255}},
        {{"S=0"}, {255, 255, 255, 255}},
        {{"H=1.5", "V+=-0.8"}, {0, 51, 51, 255}},
        {{"R=0", "B=0.5", "B+=0.5", "A=0.2"}, {0, 0, 255, 51}},
    };
    for (const auto& [args, color] : cases) EXPECT_EQ(AdjustedColor({255, 0, 0, 255}, args), color);
}

TEST_F(DrawCommands, TheArrowsMoveAlongTheStepsAndTheCameraFollows) {
    Play("draw @Body/head\nwait 0.5\ndraw @Body/tummy");
    AwaitOpen(head);
    EXPECT_FALSE(StageDraw::NextIsPossible() || StageDraw::PrevIsPossible());
    Trace(head, 0.7f);
    EXPECT_TRUE(StageDraw::NextIsPossible());
    StageDraw::NextSequence();
    ASSERT_TRUE(StepUntil([] { return !StageDraw::CurrentlyDrawing; }));

    // The view changes between the two steps, so going back and forth must restore a different
    // camera for each: size 700 for the head, 400 for the tummy.
    camera->transform().SetPosition({50, -300, -100});
    camera->SetOrthographicSize(400);
    AwaitOpen(tummy);
    settings->MaxUndoSteps = 0;
    EXPECT_FALSE(StageDraw::PrevIsPossible());
    settings->MaxUndoSteps = 1;
    EXPECT_TRUE(StageDraw::PrevIsPossible());

    StageDraw::PrevSequence();
    EXPECT_TRUE(StageDraw::IsTransitionaryState());
    EXPECT_EQ(tummy->FadeDirection, -1);
    Step(40);
    EXPECT_TRUE(head->DrawingEnabled() && !tummy->IsLiving() && !StageDraw::IsTransitionaryState());
    EXPECT_LT(Distance(camera->transform().Position(), Vector3(0, 0, -100)), 0.1f);
    EXPECT_NEAR(camera->OrthographicSize(), 700, 0.1f);

    StageDraw::NextSequence();
    Step(40);
    EXPECT_TRUE(tummy->DrawingEnabled());
    EXPECT_EQ(camera->transform().Position(), Vector3(50, -300, -100));
    EXPECT_EQ(camera->OrthographicSize(), 400);
}

TEST_F(DrawCommands, EndDrawWaitsForNoZoneAndLosesNone) {
    settings->CameraRelaxationTime = 0;
    const auto player = Play("draw @Body/head\ndraw @Body/tummy\nenddraw");
    AwaitOpen(head);
    Trace(head);
    AwaitOpen(tummy);
    Trace(tummy, 0.7f);
    StageDraw::PrevSequence();
    AwaitOpen(head);
    // The second colour tells the repainted head from its first painting, so the saved file shows
    // which of them was kept.
    settings->MarkerColor = Blue;
    Trace(head);

    // Both steps are left without a frame between them, and enddraw must still finish and save
    // both zones within four steps.
    StageDraw::NextSequence();
    StageDraw::NextSequence();
    Step(4);
    ASSERT_FALSE(player->IsPlaying());
    EXPECT_EQ(ZonePainting::FromBytes(Files::ReadBytes(Saved(head))).averageColor.b / 16, 15);
    EXPECT_TRUE(Files::Exists(Saved(tummy)));
    Step(60);
    EXPECT_FALSE(Files::Exists(Temporary(head)) || head->IsLiving());
}

TEST_F(DrawCommands, AnAbandonedDrawingLeavesTheLastFinishedOne) {
    const auto finished = Play("draw @Body/head\nenddraw");
    Time::SetScale(4);
    ASSERT_TRUE(StepUntil([&] { return !finished->IsPlaying(); })) << "fast-forward draws by itself";
    const Bytes painting = Files::ReadBytes(Saved(head));

    settings->MarkerColor = Blue;
    // The final step keeps the script short of enddraw, so the head's new painting exists only as
    // a temporary file.
    const auto abandoned = Play("draw @Body/head\ndraw final @Body/tummy\nenddraw");
    Time::SetScale(4);
    Step(60);
    EXPECT_TRUE(abandoned->IsPlaying() && !StageDraw::NextIsPossible()) << "a final step never ends by itself";
    EXPECT_TRUE(Files::Exists(Temporary(head)));

    // These lines drop the temporary paintings and bring back the saved one. The three variables
    // are joined below, so 010 reads cleared 0, all 1, one 0.
    Play("loadtex var=cleared reset=1 @Body\nloadtex var=all reset=2 @Body\nloadtex var=one children=0 @Body");
    Step(60);
    EXPECT_FALSE(Files::Exists(Temporary(head)) || Files::Exists(Temporary(tummy)));
    EXPECT_EQ(Files::ReadBytes(Saved(head)), painting);
    EXPECT_EQ(head->AverageColor(), Red);
    EXPECT_EQ(ScenarioPlayer::GetVar("[cleared]") + ScenarioPlayer::GetVar("[all]") + ScenarioPlayer::GetVar("[one]"),
              "010");
}

TEST_F(DrawCommands, LinesOutsideTheSequenceDoNotWait) {
    // The begin and end lines open and close the head without making it a step: the script runs
    // on, the scale of 3 holds until draw end, and only the tummy is counted in the sequence.
    const auto player =
        Play("draw 3 begin @Body/head\nwait 0.5\ndraw end @Body/head\nloadtex @Body/tummy\ndraw @Body/tummy\nenddraw");
    Step();
    EXPECT_TRUE(head->DrawingEnabled() && !StageDraw::CurrentlyDrawing);
    EXPECT_EQ(settings->MarkerScale, 3);
    Step(32);
    EXPECT_EQ(settings->MarkerScale, 1);
    EXPECT_TRUE(tummy->DrawingEnabled()) << "a zone without a saved painting is drawn";
    EXPECT_EQ(StageDraw::SequenceCount(), 1);

    Play("draw auto @Body/head");
    Step(2);
    EXPECT_FALSE(head->DrawingEnabled() || head->IsLiving());
}

TEST_F(DrawCommands, TheHandHelpsAtEveryStepAndKeepsItsSizeOnScreen) {
    const auto hand = DrawableHintAnimator::Instance()->GetComponent<Renderer>();
    Play("draw @Body/head\nabsolutely size=350 y=-250\ndraw @Body/tummy");
    std::vector<float> heights;
    for (const auto& zone : {head, tummy}) {
        AwaitOpen(zone);
        ASSERT_TRUE(StepUntil([&] { return hand->Enabled(); })) << zone->Name();
        // World height divided by the view size is the height on screen. The script changes the
        // camera between the zones, so the hand must be rescaled in the world to keep this ratio.
        heights.push_back(hand->WorldBounds().extents.y / camera->OrthographicSize());
        Trace(zone);
    }
    EXPECT_NEAR(heights[0], heights[1], 0.001f);
}

TEST_F(DrawCommands, AZoneStopsLookingAboutWhileItIsDrawn) {
    const auto looker = head->sceneObject().AddComponent<Looker>();
    const auto player = Play("draw @Body/head");
    AwaitOpen(head);
    EXPECT_FALSE(looker->Enabled());
    Trace(head);
    ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); }));
    EXPECT_TRUE(looker->Enabled());
}

TEST_F(DrawCommands, AForcedEndKeepsOrWipesThePaintingAndASweepLeavesZonesDrawable) {
    // The second pass opens the same zone again after gccollect has run, which shows that the
    // sweep left it usable.
    for (const bool reset : {false, true}) {
        const auto player = Play("draw 2 @Body/head\ngccollect");
        AwaitOpen(head);
        Trace(head, 0.6f);
        StageDraw::ForceEndDraw(reset);
        Step(2);
        EXPECT_FALSE(player->IsPlaying() || head->IsLiving());
        EXPECT_EQ(head->Completeness > 0.5f, !reset);
        EXPECT_EQ(settings->MarkerScale, 1);
    }
}

TEST_F(DrawCommands, EndDrawRecordsTheFurthestPerson) {
    EnginePrefs::SetInt("[endpers]", 3);
    // The rows build on each other: 2 does not lower the stored 3, 5 raises it, reset without a
    // number leaves it, and a number together with reset may lower it.
    const std::pair<const char*, int> cases[] = {
        {"enddraw 2", 3}, {"enddraw 5", 5}, {"enddraw reset", 5}, {"enddraw 2 reset", 2}};
    for (const auto& [line, person] : cases) {
        Play(line);
        EXPECT_EQ(EnginePrefs::GetInt("[endpers]"), person) << line;
        EXPECT_EQ(ScenarioPlayer::GetIntVar("[endpers]"), person) << line;
    }
}

TEST_F(DrawCommands, PressBtnHoldsTheButtonForTwoFrames) {
    const auto gui = SceneObject::Create()->AddComponent<SpriteGUIController>();
    const auto widget = SceneObject::Create("Button", cat->transform())->AddComponent<SpriteGUIWidget>();
    const auto mouse = MouseEmulator::Instance();
    // The first line, aimed at a zone instead of the button, must not hold up the second: the
    // button is already pressed before a frame has passed.
    const auto player = Play("pressbtn @Body/tummy\npressbtn @Button");
    EXPECT_TRUE(gui->WidgetUnderMouse() == widget);
    EXPECT_TRUE(mouse->GetButtonDown(0) && !mouse->UserInput);
    Step(3);
    EXPECT_TRUE(mouse->UserInput && !mouse->GetButton(0) && !player->IsPlaying());
}

}  // namespace
}  // namespace Tavo::ToolKit
