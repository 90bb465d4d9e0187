#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/gpu/device.h"
#include "engine/scene/search.h"
#include "fireworks/animation/fireworks_animation_systems.h"
#include "fireworks/animation/fireworks_character.h"
#include "fireworks/entry/fireworks_entry_point.h"
#include "support/fireworks_fixture.h"

namespace Tavo::Plimsy {
namespace {

/// The dance, with its puffs and the sky. The time reported is our own; the driver's is `driver_ms`.
void FrameOfFireworks(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr int Parts = 25;
    constexpr float StepFor80Stars = 20.01f;
    Testing::TestHost host({.graphics = true});
    Testing::SpawnShowCamera(host);
    FireworksEntryPoint::Instance()->CreateProcess(
        FireworksEntryData(Testing::SpawnStarSquare(host, StepFor80Stars, Parts, 3600)));
    FireworksEntryPoint::Instance()->StartProcess();
    const auto& systems = FindComponent<FireworksCharacter>()->GetPlayCharacterComponent()->Systems();
    if (!host.StepUntil([&] { return systems.GetState() == FireworksAnimationSystems::State::CharacterAnimation; })) {
        return state.SkipWithError("The dance did not begin");
    }

    double drawCalls = 0, driverSeconds = 0;
    for (auto _ : state) {
        Gpu::Counts() = {};
        const Clock::time_point start = Clock::now();
        host.Step();
        const Seconds own = Clock::now() - start - Gpu::Counts().driverTime;
        Gpu::Finish();

        state.SetIterationTime(own.count());
        drawCalls += Gpu::Counts().drawCalls;
        driverSeconds += Seconds(Clock::now() - start - own).count();
    }
    for (const Ref<AnimationElement>& element : systems.Elements())
        state.counters["stars"].value += element->StarCount();
    state.counters["draw_calls"] = {drawCalls, benchmark::Counter::kAvgIterations};
    state.counters["driver_ms"] = {driverSeconds * 1000, benchmark::Counter::kAvgIterations};
}
BENCHMARK(FrameOfFireworks)
    ->Name("Frame/fireworks2000")
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavo::Plimsy
