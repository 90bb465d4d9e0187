/*
 * Sets up a host with a camera, the drawing settings and a cat figure, and gives tests the moves
 * to paint on its head and tummy. Open makes a zone ready, Trace draws along its paint paths with
 * a finger, and Close waits for it to finish. They all advance time through Step, which lets the
 * worker threads finish after every frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "drawing/commands/stage_draw.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/core/thread_pool.h"
#include "engine/render/camera.h"
#include "support/scenario_fixture.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {

/// The shipped drawing settings, and the baked cat before a camera.
class DrawingFixture : public testing::Test {
protected:
    static constexpr Color32 Red{255, 0, 0, 255};
    static constexpr Color32 Blue{0, 0, 255, 255};

    explicit DrawingFixture(const Testing::TestOptions& options = {.width = 480, .height = 360}) : host(options) {
        camera = host.Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100],
                                "components": {"Camera": {"size": 700, "background": "#bfe6ff"}}})")
                     ->GetComponent<Camera>();
        settings = host.Spawn(R"({"template": "Drawing/Settings"})")->GetComponent<ContourAnalyzisSettings>();
        settings->MarkerColor = Red;
        SpawnCat();
    }

    void SpawnCat() {
        // The constructor makes the first call while cat is still null. On later calls head and
        // tummy are looked up again, because the old ones belong to the destroyed figure.
        DestroyImmediately(cat);
        cat = host.Spawn(R"({"template": "Characters/Pets/cat/figure"})");
        head = cat->transform().Find("Body/head")->GetComponent<ContourDrawable>();
        tummy = cat->transform().Find("Body/tummy")->GetComponent<ContourDrawable>();
        Step();
    }

    /// Workers keep pace with the fake clock, as they do with a real one.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host.Step();
            ThreadPool::WaitUntilIdle();
        }
    }

    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the loop, so one met on the 600th frame still counts. It should have no
        // side effects.
        for (int frame = 0; frame < 600 && !condition(); ++frame) Step();
        return condition();
    }

    Ref<ScenarioPlayer> Play(std::string_view lines) {
        // The reset line goes ahead of the given lines. No frame is stepped here, so the caller
        // must step for the scenario to advance.
        const auto player = Testing::MakePlayer("loadtex reset=1 @Body\n" + std::string(lines), cat);
        player->TryStart();
        return player;
    }

    /// Waits until the zone takes paint.
    void AwaitOpen(const Ref<ContourDrawable>& zone) {
        // A failed ASSERT leaves only this function, so the calling test carries on unless it
        // checks for the failure itself.
        ASSERT_TRUE(StepUntil([&] { return zone->DrawingEnabled() && zone->FadeAlpha == 1; }));
    }

    void Open(const Ref<ContourDrawable>& zone) {
        zone->ResetDrawable();
        zone->SetEnabled(true);
        zone->SetDrawingEnabled(true);
        AwaitOpen(zone);
    }

    void Close(const Ref<ContourDrawable>& zone) {
        zone->SetDrawingEnabled(false);
        ASSERT_TRUE(StepUntil([&] { return !zone->IsLiving(); }));
    }

    /// For a point given in fractions of the zone's full rectangle.
    Vector2 OnScreen(const Ref<ContourDrawable>& zone, Vector2 fraction) const {
        // The fraction becomes a point in the zone's own rectangle, then a world point, then
        // screen pixels.
        return camera->WorldToScreen(
            zone->transform().TransformPoint({zone->DrawingZoneFullRect().PointAt(fraction), 0}));
    }

    /// Moves a finger along a share of each of the zone's lines, and leaves it down on the last unless told to lift it.
    void Trace(const Ref<ContourDrawable>& zone, float share = 1, bool lift = true) {
        // A fortieth of the view's height: 9 pixels for a view 360 high. Points closer than this
        // to the finger are passed over to save frames.
        const float stride = camera->PixelRect().height / 40;
        const std::vector<PaintPath>& paths = zone->deriv_info.Metadata()->PaintPaths;
        for (const PaintPath& path : paths) {
            Vector2 finger = OnScreen(zone, path.Points.front());
            host.user.FingerDown(finger);
            Step();
            // A looped path counts one point more, which the modulo below turns back into the
            // first. With 100 looped points a full share gives 101, so the last index is 100 and
            // the finger returns to point 0; half a share gives 50.
            const auto count = static_cast<std::size_t>(share * static_cast<float>(path.Points.size() + path.looped));
            for (std::size_t i = 1; i < count; ++i) {
                const Vector2 next = OnScreen(zone, path.Points[i % path.Points.size()]);
                // The last counted point is taken however near it is, so the stroke ends where the
                // share says.
                if (Distance(finger, next) < stride && i + 1 < count) continue;
                host.user.FingerMove(finger = next);
                Step();
            }
            Step(2);
            // Comparing addresses finds the last path, so earlier paths are lifted even when lift
            // is false.
            if (!lift && &path == &paths.back()) return;
            host.user.FingerUp();
            Step(3);
        }
    }

    static Path Temporary(const Ref<ContourDrawable>& zone) { return zone->UserPaintingSavePath("TemporaryTextures"); }
    static Path Saved(const Ref<ContourDrawable>& zone) { return zone->UserPaintingSavePath("SavedTextures"); }

    // Declared first, so it is built before the references below and destroyed after them.
    Testing::TestHost host;
    Ref<Camera> camera;
    Ref<ContourAnalyzisSettings> settings;
    Ref<SceneObject> cat;
    Ref<ContourDrawable> head;
    Ref<ContourDrawable> tummy;
};

}  // namespace Tavo::ToolKit
