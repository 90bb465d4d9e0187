/*
 * Checks how many particles are born, where they start, how they move, when an effect removes
 * itself and what is finally drawn. Systems are spawned from JSON and advanced through the host by
 * frames or seconds, so the expected counts and positions follow from simple arithmetic. Random
 * placement is tested through its bounds over many samples with a fixed seed. The drawing test
 * needs a host with graphics and reads single pixels back.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using namespace Testing;

// Builds JSON by joining text. The fields follow a comma inside the component and so must not be
// empty, and anything in the last argument goes after the components and has to begin with its own
// comma.
Ref<ParticleSystem> Spawn(TestHost& host, const std::string& fields, const std::string& more = {}) {
    return host.Spawn(R"({"components": {"ParticleSystem": {"playAutomatically": true, )" + fields + "}}" + more + "}")
        ->GetComponent<ParticleSystem>();
}

TEST(Particles, AreBornByRateAndBursts) {
    const struct {
        const char* fields;
        size_t born;
        bool emitting;
    } cases[] = {
        {R"("emission": {"rate": 10.5})", 10, false},
        {R"("emission": {"rate": 10}, "loop": true, "delay": 1)", 12, true},
        {R"("emission": {"bursts": [{"count": 3}, {"time": 0.5, "count": 4}]})", 7, false},
        {R"("emission": {"bursts": [{"count": 3}, {"time": 0.5, "count": 4}]}, "loop": true)", 17, true},
        {R"("emission": {"rate": 100}, "maxParticles": 5)", 5, false},
        {R"("emission": {"rate": 100, "enabled": false}, "loop": true)", 0, true},
    };
    TestHost host;
    // The lifetime of 9 outlasts the 2.25 seconds, so no particle dies before the count. With a
    // delay of 1, 1.25 seconds at rate 10 give 12. The looping bursts start rounds at 0, 1 and 2
    // seconds, giving 3 * 3 + 2 * 4 = 17. Disabled emission bears nothing, yet a looping system
    // still reports that it is emitting.
    for (const auto& [fields, born, emitting] : cases) {
        const auto system = Spawn(host, std::string(fields) + R"(, "particles": {"lifetime": 9})");
        host.StepSeconds(2.25);
        EXPECT_EQ(system->Particles().size(), born) << fields;
        EXPECT_EQ(system->IsEmitting(), emitting) << fields;
    }
}

TEST(Particles, FlyFallAndStayBehindInWorldSpace) {
    TestHost host;
    const auto system = Spawn(host, R"("worldSpace": true,
        "particles": {"lifetime": 2, "speed": 100, "direction": 0, "gravity": 50})",
                              R"(, "position": [7, 0])");
    system->Emit(1);
    // Moved after the birth: a particle in world space must stay on its own path.
    system->transform().SetPosition({500, 500, 0});
    host.Step(60);
    // After one second x is 7 + 100 and y is -50 / 2 = -25. The tolerance is tight enough to
    // notice motion summed up frame by frame, which would be about 0.4 off.
    EXPECT_LT(Distance(system->WorldBounds().center, Vector3(107, -25, 0)), 0.01f);
}

TEST(Particles, AreBornAllOverTheirShape) {
    RandomSource random(1);
    // The shape's size also scales the mesh: its corners (1, 1) and (2, 2) become (100, 20) and
    // (200, 40), which puts the centre at (150, 30).
    const auto mesh = Mesh::Quad({1, 1}, {2, 2});
    for (const auto& [kind, centre] : {std::pair(ParticleShapeKind::Circle, Vector3(0)),
                                       {ParticleShapeKind::Box, Vector3(0)},
                                       {ParticleShapeKind::Mesh, {150, 30, 0}}}) {
        // With this many samples the outermost ones come close to the edges, so the bounds reveal
        // a shape that is only partly filled.
        std::vector<Vector3> places(2000);
        for (Vector3& place : places) place = BearParticle({}, {kind, {100, 20, 1}, mesh}, Matrix4(1), random).position;
        EXPECT_LT(Distance(BoundsOf(places).center, centre), 2) << EnumName(kind);
        EXPECT_LT(Distance(BoundsOf(places).Size(), Vector3(100, 20, 0)), 3) << EnumName(kind);
    }
}

TEST(Particles, AnEffectDestroysItselfWhenAllItsSystemsHavePlayedOut) {
    TestHost host;
    const auto system = Spawn(host, R"("destroyWhenDone": true, "loop": true)", R"(, "children": [
        {"components": {"ParticleSystem": {"loop": true, "emission": {"rate": 60}, "particles": {"lifetime": 1}}}}])");
    system->Play();
    host.StepSeconds(2);
    // Stopping ends the births, but the child's last particles live for another second. The effect
    // must therefore still exist after 0.9 seconds and be gone after 1.1.
    system->Stop();
    host.StepSeconds(0.9);
    EXPECT_TRUE(system);
    host.StepSeconds(0.2);
    EXPECT_FALSE(system);
}

TEST(Particles, AreDrawnWithTheirSizeAndColourOverLife) {
    TestHost host({.graphics = true});
    // Fixes the shared random source so that the screenshot can be repeated.
    Random::Seed(1);
    AddPixelCamera();
    // This is the particle that the pixels below check; the other two systems fill the screenshot.
    Spawn(host, R"("emission": {"bursts": [{"count": 1}]}, "particles": {"lifetime": 1, "size": 100,
        "sizeOverLife": [[0, 0], [1, 2]], "colorOverLife": [[0, "#ff0000"], [1, "#0000ff"]]})",
          R"(, "position": [100, 100])");
    Spawn(host, R"("sprite": "Art/Particles/star", "emission": {"bursts": [{"count": 60}]}, "particles": {
        "lifetime": [0.8, 1.4], "speed": [200, 800], "size": [30, 60], "rotation": [0, 360], "gravity": 300, "drag": 2,
        "color": [[0, "#ffd23f"], [1, "#ff5d8f"]]})",
          R"(, "position": [560, 400])");
    Spawn(host,
          R"("emission": {"rate": 200}, "particles": {"lifetime": 0.5, "speed": [700, 1100], "direction": [80, 100],
        "color": [[0, "#4cc9f0"], [1, "#80ed99"]], "colorOverLife": [[0.5, "#ffffffff"], [1, "#ffffff00"]]})",
          R"(, "position": [1080, 100])");
    // Brings the first particle to about half its life, where its size factor is 1 and its colour
    // lies midway between red and blue.
    host.Step(31);
    Screenshot("particles");
    EXPECT_TRUE(LooksLike(ScreenPixel(120, 100), {0.5f, 0, 0.5f}));
    // At size 100 the edge lies at 150, so 153 is just outside.
    EXPECT_TRUE(LooksLike(ScreenPixel(153, 100), Colors::Black));
    // Inside the square around the particle but about 64 from its centre, so a radius of 50 leaves
    // it black: the particle is round.
    EXPECT_TRUE(LooksLike(ScreenPixel(145, 145), Colors::Black));
}

}  // namespace
}  // namespace Tavo
