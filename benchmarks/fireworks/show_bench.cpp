/*
 * Times frames of the fireworks while the character dances. A square of stars is spawned and
 * handed to the entry point, which creates the process and then starts it. The host steps until
 * the animation systems reach the dance, and only the frames after that are measured.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/search.h"
#include "fireworks/animation/fireworks_animation_systems.h"
#include "fireworks/animation/fireworks_character.h"
#include "fireworks/entry/fireworks_entry_point.h"
#include "support/fireworks_fixture.h"
#include "support/frame_meter.h"

namespace Tavo::Plimsy {
namespace {

/// The dance, with its puffs and the sky.
void FrameOfFireworks(benchmark::State& state) {
    constexpr int Parts = 25;
    constexpr float StepFor80Stars = 20.01f;
    Testing::TestHost host({.graphics = true});
    Testing::SpawnShowCamera(host);
    FireworksEntryPoint::Instance()->CreateProcess(
        FireworksEntryData(Testing::SpawnStarSquare(host, StepFor80Stars, Parts, 3600)));
    FireworksEntryPoint::Instance()->StartProcess();
    const auto& systems = FindComponent<FireworksCharacter>()->GetPlayCharacterComponent()->Systems();
    // Returning before the timed loop leaves the error as the only result.
    if (!host.StepUntil([&] { return systems.GetState() == FireworksAnimationSystems::State::CharacterAnimation; })) {
        return state.SkipWithError("The dance did not begin");
    }

    Testing::ReportOwnTime(state, [&] { return Testing::MeasureFrame([&] { host.Step(); }); });
    // A new counter starts at 0, so the stars of the elements add up in it.
    for (const Ref<AnimationElement>& element : systems.Elements())
        state.counters["stars"].value += element->StarCount();
    state.SetLabel("aim: 2 ms");
}
// With a fixed count the library does not try smaller ones first, each of which would build the
// show and wait for the dance again.
BENCHMARK(FrameOfFireworks)
    ->Name("Frame/fireworks2000")
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavo::Plimsy
