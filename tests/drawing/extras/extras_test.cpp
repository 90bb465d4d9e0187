/*
 * Checks what happens around the drawing of a zone: the hand that hints at it, the animated frames
 * in the painted colour, the screen flash and scene fader, and the startup measurement. Each test
 * runs a real scene in a TestHost and moves time on by frames or seconds. The hint and frame tests
 * spawn the cat scene into a plain host, while the flash and measurement tests start from a list
 * of two scenes, so that a move to the second one can be seen.
 */
#include <gmock/gmock.h>

#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "drawing/extras/contour_frame_anim.h"
#include "drawing/extras/drawable_hint_animator.h"
#include "drawing/extras/screen_flashes.h"
#include "engine/assets/asset.h"
#include "engine/core/event_bus.h"
#include "engine/platform/engine_prefs.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/search.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using Testing::LooksLike;
using Testing::ScreenPixel;
using Testing::TestHost;

constexpr const char* CatScene = R"({"objects": [
    {"tag": "MainCamera", "position": [0, 0, -100], "components": {"Camera": {"size": 700, "background": "#000000"}}},
    {"template": "Drawing/Settings"},
    {"template": "Characters/Pets/cat/figure"}]})";

Ref<ContourDrawable> Head() { return FindSceneObject("Body/head")->GetComponent<ContourDrawable>(); }

// The hint does its work for a zone in this state, so the hint tests call this last, after
// subscribing or choosing the mode.
void BeginDrawing(ContourDrawable& zone) {
    zone.SetEnabled(true);
    zone.SetDrawingEnabled(true);
}

TEST(HintHand, TracesTheZoneAfterAWaitAndGivesWayToTheChild) {
    TestHost host;
    host.Spawn(CatScene);
    host.Step();
    int iterations = 0;
    EventBus::Subscribe<Ref<SceneObject>>("DrawableHintAnimator_IterationStart", [&](const auto&) { ++iterations; });
    const Ref<Renderer> hand = DrawableHintAnimator::Instance()->GetComponent<Renderer>();
    BeginDrawing(*Head());
    // One second is still within the wait, so the hand must stay hidden; how long the wait is in
    // full is left open by StepUntil.
    host.StepSeconds(1);
    EXPECT_FALSE(hand->Enabled());

    ASSERT_TRUE(host.StepUntil([&] { return hand->Enabled(); }));
    host.StepSeconds(0.7);
    // The bounds start as the single point where the hand is now. Starting from default bounds
    // could draw the origin in and falsify both width and centre.
    Bounds visited{hand->transform().Position()};
    ASSERT_TRUE(host.StepUntil([&] {
        visited.Encapsulate(hand->transform().Position());
        return !hand->Enabled();
    }));
    const Bounds head = Head()->GetComponent<Renderer>()->WorldBounds();
    // The hand has to sweep between 70% and 100% of the head's width: wide enough to show the
    // zone, without leaving it.
    EXPECT_NEAR(visited.extents.x / head.extents.x, 0.85f, 0.15f);
    EXPECT_NEAR(visited.center.x, head.center.x, 20);

    ASSERT_TRUE(host.StepUntil([&] { return hand->Enabled(); }));
    // This is the second round of the hint, hence the two iterations below. A touch must hide the
    // hand at once, in the middle of its round.
    host.user.Drag({600, 400}, {620, 400}, 3);
    EXPECT_FALSE(hand->Enabled());
    EXPECT_EQ(iterations, 2);
}

TEST(HintHand, PaintsWhenItDrivesTheMouse) {
    TestHost host;
    host.Spawn(CatScene);
    host.Step();
    DrawableHintAnimator::Instance()->DriveMouse = true;
    BeginDrawing(*Head());
    // No input comes from the test's user, so tiles can only stem from the hand's own strokes.
    EXPECT_TRUE(host.StepUntil([] { return !Head()->Painter().Tiles().empty(); }));
}

TEST(ContourFrameAnim, TintsOtherFramesWithThePaintedColourAndShowsTheDefaultWhenItStops) {
    TestHost host;
    host.Spawn(CatScene);
    const struct {
        const char* way;
        void (*stop)(ContourFrameAnim&);
        bool showsTheDefault;
    } cases[] = {
        {"switched off", [](ContourFrameAnim& frames) { frames.SetEnabled(false); }, false},
        {"its object made inactive", [](ContourFrameAnim& frames) { frames.sceneObject().SetActive(false); }, true},
        {"destroyed", [](ContourFrameAnim& frames) { DestroyImmediately(Ref<ContourFrameAnim>(frames)); }, true},
    };
    // Each way of stopping gets a cat of its own, since the last one destroys the component and
    // the others leave it stopped. Merely switching the component off keeps the current frame and
    // its tint; losing the object or the component brings the default back, in white.
    for (const auto& [way, stop, showsTheDefault] : cases) {
        const Ref<SceneObject> cat = host.Spawn(R"({"template": "Characters/Pets/cat/figure"})");
        const auto head = cat->transform().Find("Body/head")->GetComponent<ContourDrawable>();
        const auto renderer = head->GetComponent<Renderer>();
        renderer->SetSharedMaterial(Material::Create("Sprites/Default"));
        head->deriv_info.DstFrames = {Material::Create("Sprites/Additive")};
        head->SetAverageColor({255, 0, 0, 255});
        const auto frames = head->sceneObject().AddComponent<ContourFrameAnim>();

        EventBus::Broadcast("AE_ReplaceTexture", 0, Ref<SceneObject>(head->sceneObject()));
        // Shader and colour are compared instead of the material itself, so a tinted copy of the
        // frame is accepted as well.
        EXPECT_EQ(renderer->SharedMaterial()->GetShader(), Shader::Find("Sprites/Additive")) << way;
        EXPECT_EQ(renderer->SharedMaterial()->GetColor(), Colors::Red) << way;
        // After the third case the component is gone, so frames must not be used below this call.
        stop(*frames);
        const char* const shown = showsTheDefault ? "Sprites/Default" : "Sprites/Additive";
        EXPECT_EQ(renderer->SharedMaterial()->GetShader(), Shader::Find(shown)) << way;
        EXPECT_EQ(renderer->SharedMaterial()->GetColor(), showsTheDefault ? Colors::White : Colors::Red) << way;
        DestroyImmediately(cat);
    }
}

/// Starts with the cat's scene; the second one is empty.
Testing::TestOptions TwoScenes() {
    // The files are written in beforeStart because the host needs the scene list and its first
    // scene when it starts. A small window with graphics is enough to read single pixels back.
    return {.graphics = true, .width = 320, .height = 240, .sceneList = "two", .beforeStart = [](TestHost& host) {
                host.WriteContent("SceneLists/two.json", R"({"scenes": ["Cat", "Empty"]})");
                host.WriteContent("Cat.scene.json", CatScene);
                host.WriteContent("Empty.scene.json", R"({"objects": []})");
            }};
}

TEST(ScreenFlashes, TheShutterCoversThePictureAndTheFaderLoadsItsScene) {
    TestHost host(TwoScenes());
    const auto shutter = Camera::Main()->sceneObject().AddComponent<Screenshotter>();
    shutter->GrabFrame("", false);
    host.Step(2);
    // The corner pixel lies on the camera's black background, so white there can only be the
    // flash, and black shows that it has gone again.
    EXPECT_TRUE(LooksLike(ScreenPixel(5, 5), Colors::White));
    host.StepSeconds(0.2);
    EXPECT_TRUE(LooksLike(ScreenPixel(5, 5), Colors::Black));

    host.Spawn(R"({"components": {"SceneFader": {"levelID": 1, "direction": 1, "flash_color": "#ff0000"}}})");
    // The fade takes about 15 frames, so after 7 of them red covers the black picture by roughly
    // half, which gives 0.5. The 8 frames that follow complete it and load scene 1 of the list,
    // the empty one.
    host.Step(7);
    EXPECT_TRUE(LooksLike(ScreenPixel(5, 5), {0.5f, 0, 0}));
    host.Step(8);
    EXPECT_EQ(Scene::Running().Name(), "Empty");
}

TEST(PaintingPerformanceTest, MeasuresStoresAndMovesOn) {
    TestHost host(TwoScenes());
    host.Spawn(R"({"components": {"PaintingPerformanceTest": {"TestOncePerInstall": true, "PaintingRepeats": 1}}})");
    // The whole measurement runs within this one step: results are stored, the pixel limit is set
    // and the next scene is loaded.
    host.Step();
    EXPECT_EQ(EnginePrefs::GetString("PaintingTest:Mode"), "CPU:RGBA");
    EXPECT_GE(EnginePrefs::GetFloat("PaintingTest:ASR"), 1);
    EXPECT_GT(ContourAnalyzisSettings::MaxBakingPixels, 0);
    EXPECT_EQ(Scene::Running().Name(), "Empty");
}

TEST(PaintingPerformanceTest, BakingRunsLeaveNoTexturesBehind) {
    TestHost host(TwoScenes());
    // No other texture is expected to measure 97 x 61, so the size alone tells the baked ones
    // apart among the live textures.
    const auto ofTheBakedSize = [] {
        return std::ranges::count_if(Assets::Live<Texture2D>(),
                                     [](const Ref<Texture2D>& texture) { return texture->Size() == Vector2(97, 61); });
    };
    host.Spawn(R"({"components": {"PaintingPerformanceTest": {"PaintingRepeats": 0, "BakingRepeats": 4,
                                                              "BakingSize": [97, 61]}}})");
    host.Step();
    EXPECT_GT(ContourAnalyzisSettings::MaxBakingPixels, 0);
    EXPECT_EQ(ofTheBakedSize(), 0);
}

}  // namespace
}  // namespace Tavo::ToolKit
