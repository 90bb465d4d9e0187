/*
 * Steps the jobs that show, twinkle and hide stars by hand and checks how many stars are visible
 * or started after a given number of ticks. The fixture builds small elements whose stars lie on a
 * line, so a star's index can be read from its x and its element from its y. Jobs work directly on
 * the transforms of an element's stars, and a star counts as hidden while its scale is 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "fireworks/animation/final_hide_animation_job.h"
#include "fireworks/animation/phase_jobs.h"
#include "fireworks/animation/show_jobs.h"
#include "fireworks/authored/session_parameters.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

class StarJobs : public testing::Test {
protected:
    /// Its stars lie at y = `row`, 10 units apart.
    Ref<AnimationElement> Element(int stars, int row = 0) {
        const auto data = New<NotBonedObjectStarData>();
        data->parent = parameters->transform();
        for (int i = 0; i < stars; ++i) data->points.emplace_back(10 * i, row, 0);
        const auto element = New<AnimationElement>(data, row, 1, 2);
        element->BuildMaterials(example->transform(), *parameters);
        element->RebuildInnerJobs();
        // Blow comes last, after materials and jobs are in place, so a test can go straight on to
        // Update.
        element->Blow();
        return element;
    }

    static auto Visible(const AnimationElement& element) {
        return std::ranges::count_if(element.Stars, [](const auto& star) { return star->LocalScale().x > 0; });
    }

    // The host comes first because the parameters are spawned in it, and members are initialised
    // in this order.
    Testing::TestHost host;
    Ref<SessionParameters> parameters = host.Spawn("{}")->AddComponent<SessionParameters>();
    Ref<SceneObject> example = CreatePrimitive(Primitive::Quad);
};

TEST_F(StarJobs, StarsStartOneATickAfterTheirDelay) {
    const auto element = Element(3);
    // Two ticks pass with nothing to see, then one star joins per tick. Even with all three
    // visible the element does not yet let the camera move.
    for (const int visible : {0, 0, 1, 2, 3}) {
        element->Update();
        EXPECT_EQ(Visible(*element), visible);
        EXPECT_FALSE(element->ReadyToCameraMove());
    }
}

TEST_F(StarJobs, EveryGrowInEndsWithTheStarsInPlaceAlsoOnAReplay) {
    const auto element = Element(9);
    for (const auto& star : element->Stars) star->SetLocalScale(Vector3(1));
    FlickerShowJob inOrder(*element, element->StarData);
    FlickerRandomShowJob shuffled(*element, element->StarData, 0.05f, 1.02f);
    ExplosionShowJob explosion(*element, element->StarData, {500, 500, 0}, 1, 1, 0.002f, 1, 0);
    // The first two jobs appear twice in a row, so their second run starts from stars that are
    // already shown. The explosion has one run.
    for (IStarsShowJob* job :
         std::initializer_list<IStarsShowJob*>{&inOrder, &inOrder, &shuffled, &shuffled, &explosion}) {
        job->Reset();
        job->Activate(1);
        // The limit of 600 keeps a job that does not end from hanging the test, and the next check
        // then reports it.
        for (int tick = 0; tick < 600 && !job->Finished(); ++tick) job->Simulate();
        EXPECT_TRUE(job->Finished());
        // The explosion is the exception: it finishes without giving the camera leave to move.
        EXPECT_EQ(job->ReadyToCameraMove(), job != &explosion);
        EXPECT_EQ(Visible(*element), 9);
        // Star 8 belongs at x = 80. The tolerance of 3 leaves room for a small remaining distance.
        EXPECT_LT(Distance(element->Stars[8]->Position(), Vector3(80, 0, 0)), 3);
    }
}

TEST_F(StarJobs, ATwinkleSwellsEvenlyAndFallsBackLate) {
    FlickerLayerJob layer(2, 3, 0.25f, 0.25f);
    // The same index gives a new size on each call, so asking also moves the twinkle on by a step.
    // The order of these calls therefore matters, and the sixth is back at the size of the first.
    for (const float size : {2.0f, 3.0f, 2.5f, 1.0f, 1.0f, 2.0f}) EXPECT_EQ(layer.GetSizeAtElement(99), size);
    EXPECT_EQ(layer.GetSizeAtElement(-1), 2);
}

TEST_F(StarJobs, PuffsGoRoundTheElementsAtTheirPace) {
    const AnimationElements elements{Element(1, 0), Element(1, 1), Element(0, 2)};
    const auto look = host.Spawn(R"({"children": [{"components": {"ParticleSystem": {}}}]})");
    const auto source = look->GetComponentInChildren<ParticleSystem>();
    PlayParticlesByStarsJob endless(elements, source, SessionParameters::ConvertSecondsToUpdateCount(0.5f), 0);
    std::vector<std::pair<int, float>> puffs;
    for (int tick = 1; tick <= 25; ++tick) {
        endless.UpdateWithoutCounter();
        // The source is child 0, so a count of 1 means that no puff came on this tick.
        if (look->transform().ChildCount() == 1) continue;
        puffs.emplace_back(tick, look->transform().Child(1).LocalPosition().y);
        // Removed at once, so that the next puff is child 1 again.
        DestroyImmediately(look->transform().Child(1).sceneObject());
    }
    // Turns are 8 ticks apart, starting with the element at y = 1. The one at tick 9 falls to the
    // element without stars and gives no puff. The round then goes on with y = 0 at tick 17 and y
    // = 1 at tick 25.
    EXPECT_EQ(puffs, (decltype(puffs){{1, 1}, {17, 0}, {25, 1}}));

    PlayParticlesByStarsJob counted({elements[0]}, source, 3, 2);
    counted.Activate();
    for (int tick = 0; tick < 20; ++tick) counted.Update();
    EXPECT_TRUE(counted.Finished());
    // The source and the two puffs asked for. Twenty ticks at a pace of 3 would have room for
    // more, so the limit holds.
    EXPECT_EQ(look->transform().ChildCount(), 3);
}

TEST_F(StarJobs, TheEndingTakesFiveStarsATick) {
    const auto element = Element(12);
    FinalHideAnimationJob job;
    job.Initialize({element}, *parameters, nullptr);
    job.Activate();
    // Twelve stars start as 5, 5 and the remaining 2. Having started them all does not finish the
    // job.
    for (const int started : {5, 10, 12}) {
        job.Update();
        EXPECT_EQ(std::ranges::count(element->ActiveInFlickerLayer, true), started);
        EXPECT_FALSE(job.Finished());
    }
}

}  // namespace
}  // namespace Tavo::Plimsy
