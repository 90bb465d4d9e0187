#include <benchmark/benchmark.h>

#include "support/scenario_fixture.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

/// A whole frame with one scenario that polls in a loop of ten lines, with ten variables set.
void Poll(benchmark::State& state) {
    Testing::TestHost host;
    std::string text;
    for (int i = 0; i < 10; ++i) text += fmt::format("[v{}] := {}\n", i, i);
    text += "nested -1\n [v0] := [v1] + 1\n";
    for (int i = 1; i < 10; ++i) text += fmt::format(" if [v{}] = 99\n  end\n", i);
    Testing::MakePlayer(text)->TryStart();
    for (auto _ : state) host.Step();
    state.SetLabel("aim: 20 us");
}
BENCHMARK(Poll)->Name("Scenario/poll")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tavo::ToolKit
