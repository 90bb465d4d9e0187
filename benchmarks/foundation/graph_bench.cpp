#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/graph/graph.h"

namespace Tavo::ToolKit {
namespace {

/// A square of vertices, each joined to the one on its right and the one above it by an undirected edge.
struct Lattice : Graph<GraphVertex> {
    explicit Lattice(int side) {
        std::vector<VertexPtr> row(side), below(side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                row[x] = AddVertex();
                if (x > 0) AddEdge(row[x - 1], row[x], false);
                if (y > 0) AddEdge(below[x], row[x], false);
            }
            if (y == 0) corner = row[0];
            std::swap(row, below);
        }
    }

    VertexPtr corner;
};

void Propagate(benchmark::State& state) {
    Lattice lattice(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        lattice.Propagate(lattice.corner, [](const auto&, const auto&) { return true; });
        benchmark::DoNotOptimize(lattice.corner->Tag);
    }
}
BENCHMARK(Propagate)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavo::ToolKit
