/*
 * Drives the effects of the show tick by tick and compares positions, widths, alphas and particle
 * states with expected values, next to tests of the plain math they rest on. A job gets its lines,
 * transforms or particle systems from the fixture's small factories, is activated where it needs
 * that, and is then simulated a fixed number of times. Since a tick is one call of Simulate or
 * Update, the tests need no frames of the host and can tell exactly on which tick something
 * changes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "fireworks/effects/fly_positions_job.h"
#include "fireworks/effects/line_effects.h"
#include "fireworks/effects/line_renderer_spring_job.h"
#include "fireworks/effects/particle_effects.h"
#include "fireworks/effects/shine_job.h"
#include "fireworks/tools/animation_tools.h"
#include "fireworks/tools/show_math.h"
#include "fireworks/tools/uv_quad_mover.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

class ShowEffects : public testing::Test {
protected:
    static Ref<LineRenderer> Line(std::vector<Vector3> points) {
        const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
        line->SetPoints(std::move(points));
        return line;
    }
    // The objects lie 100 units apart along x at height 0, so a y other than 0 in a test is the
    // work of the job.
    static std::vector<Ref<Transform>> Row(int count) {
        std::vector<Ref<Transform>> row;
        for (int i = 0; i < count; ++i)
            row.emplace_back(SceneObject::Create()->transform())->SetPosition({100 * i, 0, 0});
        return row;
    }
    static Ref<ParticleSystem> Particles() { return SceneObject::Create()->AddComponent<ParticleSystem>(); }
    // Samples the start of the gradient, which stands for the whole line in these tests.
    static float AlphaOf(const Ref<LineRenderer>& line) { return line->ColorGradient().Evaluate(0).a; }

    Testing::TestHost host;
};

TEST(ShowMath, AnglesAndMatrices) {
    const struct {
        // Both ranges keep their upper end: 540 gives 180, and 360 and 720 give 360, while -360
        // gives 0. The last case is 2 to the power of 40, where neighbouring floats lie more than
        // 65000 apart. Taking off 360 again and again would not change it, so the remainder 16 has
        // to come from a real modulo.
        float angle, within180, within360;
    } cases[] = {{540, 180, 180}, {-540, -180, 180}, {-30, -30, 330},  {360, 0, 360},
                 {720, 0, 360},   {-360, 0, 0},      {0x1p40f, 16, 16}};
    for (const auto [angle, within180, within360] : cases) {
        EXPECT_EQ(Math::AngleClamp180(angle), within180) << angle;
        EXPECT_EQ(Math::AngleClamp360(angle), within360) << angle;
    }
    EXPECT_FLOAT_EQ(Math::AnglePointRight({0, -1}), 270);
    // A zero vector has no direction, and the answer for it is fixed as 0.
    EXPECT_EQ(Math::AnglePointRight({0, 0}), 0);
    EXPECT_TRUE(Approximately(Math::RotateV3Clock({0, 2, 0}, 30), Math::RotateVector3UpClock(2, 30)));
    Vector2 right(1, 3), up(2, 4);
    // The vectors are the columns of the matrix and are overwritten with those of the inverse.
    // With rows (1, 2) and (3, 4) the determinant is -2, which gives the columns (-2, 1.5) and (1,
    // -0.5).
    Math::Inverse2x2AsMatrix(right, up);
    EXPECT_EQ(Vector4(right, up), Vector4(-2, 1.5, 1, -0.5));
}

TEST(ShowMath, SmoothingFlattensOnlyCorners) {
    const struct {
        // A point on the straight line stays, even away from the middle. A right-angled corner
        // drops onto the line between its neighbours. A point equal to its predecessor has no
        // angle and stays too.
        Vector3 middle, smoothed;
    } cases[] = {{{20, 0, 0}, {20, 0, 0}}, {{50, 50, 0}, {50, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}};
    for (const auto& [middle, smoothed] : cases) {
        EXPECT_EQ(AnimationTools::SmoothPositions({{0, 0, 0}, middle, {100, 0, 0}}, 147, 30, 3)[1], smoothed);
    }
}

TEST_F(ShowEffects, AQuadShowsItsCellWithoutChangingTheSharedMesh) {
    const char* quad =
        R"({"position": [5, 0], "template": "FireworksModule/Star", "components": {"UvQuadMover": {"QuadOrder": 7, "UvScale": 1}}})";
    // Both objects come from one template, so a change written into the shared mesh would show up
    // in the plain one.
    const auto moved = host.Spawn(quad), plain = host.Spawn(R"({"template": "FireworksModule/Star"})");
    EXPECT_EQ(moved->GetComponent<MeshFilter>()->SharedMesh()->Uvs(),
              (std::vector<Vector2>{{0.5, 0.5}, {1, 0.5}, {0.5, 1}, {1, 1}}));
    EXPECT_EQ(plain->GetComponent<MeshFilter>()->SharedMesh()->Uvs()[0], Vector2(0));
    // The star is 42 units wide, so its right edge is at 5 + 21.
    EXPECT_EQ(Math::GetBounds(moved->transform()).Max().x, 26);
}

TEST_F(ShowEffects, BoundsStartFromTheFirstRendererAndGrowOnlyByActiveOnes) {
    const struct {
        // The first child counts although it is inactive and sets the right edge: 7 + 500 + 21 =
        // 528. The active one extends the bounds to 7 - 21 = -14 on the left. The inactive third
        // would stretch them to -914 if it counted. Without a renderer the result is an empty box
        // at the object's own position.
        const char* object;
        Bounds bounds;
    } cases[] = {
        {R"({"position": [7, 3], "children": [
            {"active": false, "position": [500, 0], "template": "FireworksModule/Star"},
            {"template": "FireworksModule/Star", "position": [0, 0]},
            {"active": false, "position": [-900, 0], "template": "FireworksModule/Star"}]})",
         Bounds::FromMinMax({-14, -18, 0}, {528, 24, 0})},
        {R"({"position": [7, 3], "children": [{"name": "Empty"}]})", Bounds::FromCenterSize({7, 3, 0}, Vector3(0))},
    };
    for (const auto& [object, bounds] : cases) {
        EXPECT_EQ(Math::GetBounds(host.Spawn(object)->transform()), bounds) << object;
    }
}

TEST_F(ShowEffects, ABurstLiesBetweenItsCentresAndTheOrigin) {
    const auto particles = Particles();
    ExplosionParticlesJob job(particles);
    job.SetCenter({10, 20, 7});
    job.Blow();
    // Half of the given centre, with z set to 0 whatever the centre's z was.
    EXPECT_EQ(particles->transform().Position(), Vector3(5, 10, 0));
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(ShowEffects, SparksFallTheirDistanceOrVanishInPlace) {
    const auto sparks = Row(60);
    FallParticlesJob job(sparks, nullptr, 10, 100);
    job.Activate();
    job.Simulate();
    // The first tick may move no spark beyond the first three, so they do not start together.
    EXPECT_TRUE(
        std::all_of(sparks.begin() + 3, sparks.end(), [](const auto& spark) { return spark->Position().y == 0; }));
    for (int tick = 0; tick < 100; ++tick) job.Simulate();
    for (const auto& spark : sparks) {
        const float fallen = -spark->Position().y;
        // A spark at height 0 must have shrunk, and any other must have come down by more than 100
        // but less than 120. A spark stopped halfway fails both.
        EXPECT_TRUE(fallen == 0 ? spark->LocalScale().x < 0.21f : fallen > 100 && fallen < 120) << fallen;
    }
}

TEST_F(ShowEffects, ObjectsAndLinesFloatUpAndBack) {
    const auto objects = Row(1);
    const auto line = Line({{0, 0, 0}, {9, 1, 0}});
    FlyPositionsJob once(objects, 10, 0.5f, 0);
    // The last argument adds rounds: 0 means up and back once, 1 means twice. The null line in the
    // list must be skipped.
    FlyPositionsLineJob twice({nullptr, line}, 10, 0.5f, 1);
    once.Activate();
    twice.Activate();
    // Both jobs spend their first tick at rest and then move by half of the height 10 per tick.
    // The x column belongs to the single flight and stays at 0 after the fifth tick, when the y
    // column rises again.
    for (const Vector2& rise :
         {Vector2(0), {5, 5}, {10, 10}, {5, 5}, {0, 0}, {0, 5}, {0, 10}, {0, 5}, {0, 0}, {0, 0}}) {
        once.Simulate();
        twice.Simulate();
        EXPECT_EQ(Vector2(objects[0]->Position().y, line->Point(1).y - 1), rise);
    }
}

TEST_F(ShowEffects, TheSweepMovesWhatItHasPassed) {
    const auto line = Line({{0, 0, 0}, {100, 0, 0}});
    ShineLineBySplitLineJob job({line});
    job.Activate();
    for (int tick = 0; tick < 33; ++tick) job.Simulate();
    // The sweep has not reached the left end after 33 ticks and passes it on the 34th. The right
    // end, 100 units further on, must not move with it.
    EXPECT_EQ(line->Point(0).y, 0);
    job.Simulate();
    EXPECT_FLOAT_EQ(line->Point(0).y, -150 * 0.007f);
    EXPECT_EQ(line->Point(1).y, 0);
}

TEST_F(ShowEffects, ALineDrawsItselfAndThenSpringsAway) {
    const auto line = Line({});
    ExplosionLineJob drawing(line, MovablePoints(Row(10)).Read(), {});
    drawing.Activate(0);
    drawing.Simulate();
    EXPECT_EQ(line->PointCount(), 0);
    for (int tick = 0; tick < 100; ++tick) drawing.Simulate();
    EXPECT_TRUE(drawing.Finished());
    // Ten positions went in, but the finished drawing holds nine points. The spring job below
    // takes over this same line and brings it to ten on its first tick.
    EXPECT_EQ(line->PointCount(), 9);
    EXPECT_GT(AlphaOf(line), 0.9f);

    const auto head = Particles(), burst = Particles();
    LineRendererSpringJob spring(line, head, burst, {});
    spring.Activate();
    spring.Simulate();
    EXPECT_EQ(line->PointCount(), 10);
    EXPECT_EQ(burst->transform().Position(), Vector3(700, 0, 0));
    EXPECT_EQ(head->transform().Position(), line->Point(9));
    for (int tick = 0; tick < 100; ++tick) spring.Simulate();
    // Both have to be off: the assertion fails if either the line or the head is still on.
    EXPECT_FALSE(line->Enabled() || head->IsEmitting());
    EXPECT_LT(AlphaOf(line), 0.7f);
    // A single point is too few for a pattern, and the answer is an empty list.
    EXPECT_TRUE(SpringPositionsGenerator().GeneratePositionsByPattern(1, 0, 0).empty());
}

TEST_F(ShowEffects, LinesHaveNoWidthAtGapsAndShrunkAnchors) {
    const auto even = Line({{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}});
    const auto broken = Line({{0, 0, 0}, {1, 0, 0}, {9, 0, 0}, {10, 0, 0}});
    LineWidthCorrector::CorrectLineRenderer(*even);
    LineWidthCorrector::CorrectLineRenderer(*broken);
    EXPECT_EQ(even->WidthCurve(), Curve({{0, 1}, {1, 1}}));
    // The curve runs over the share of the length. The gap from 1 to 9 on a line of length 10
    // covers 0.1 to 0.9, so its middle has no width while both end pieces keep theirs.
    for (const Vector2& width : {Vector2(0.05, 1), {0.5, 0}, {0.95, 1}})
        EXPECT_EQ(broken->WidthCurve().Evaluate(width.x), width.y);

    const auto anchors = Row(3);
    anchors[1]->SetLocalScale(Vector3(0.1f));
    LineData trail(even, anchors);
    trail.SetupAlpha(0);
    // The trail reuses the line whose width was set above, so the expected curve must replace the
    // old one. The fade is slow: 200 updates lift the alpha from 0 to just about 0.05.
    for (int tick = 0; tick < 200; ++tick) trail.Update();
    EXPECT_EQ(even->WidthCurve(), Curve({{0.5, 1}, {1, 0}}));
    EXPECT_NEAR(AlphaOf(even), 0.05, 0.002);
}

}  // namespace
}  // namespace Tavo::Plimsy
