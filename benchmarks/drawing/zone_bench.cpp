/*
 * Times a scan of a canvas made of plain opaque tiles, and the opening of a drawing zone, both at
 * 960 by 540 pixels. The scan gets input built by hand, without a scene. The opening runs in a
 * spawned scene, where the work that restores the starting state is kept off the clock.
 */
#include <benchmark/benchmark.h>

#include "drawing/contour/completeness_scan.h"
#include "drawing/contour/contour_drawable.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

constexpr Int2D ZoneSize{960, 540};

void Completeness(benchmark::State& state) {
    ScanInput input{.tileSize = 128,
                    .offset = ContourDrawable::canvas_offset,
                    .paintingSize = ZoneSize,
                    .mask = {ZoneSize, {255, 255, 0, 0}},
                    .refMap = {64, 36}};
    // Each cell keeps its own index in the bits of the mask and has all other bits set. With 64 by
    // 36 cells, a cell stands for 15 by 15 pixels.
    input.refMap.Apply([](int index, int, int, int) { return index | ~ContourRefMap::BIT_ID_MASK; });
    const Int2D grid = TileGridSize(ZoneSize, input.tileSize);
    // Row by row: in a grid 8 tiles wide, tile 10 stands in column 2 of row 1.
    for (int i = 0; i < grid.X * grid.Y; ++i) {
        input.tiles.push_back({{i % grid.X, i / grid.X}, {input.tileSize, input.tileSize, {255, 90, 95, 255}}});
    }
    for (auto _ : state) benchmark::DoNotOptimize(ScanCanvas(input));
    state.SetLabel("aim: 3 ms");
}
BENCHMARK(Completeness)->Name("Completeness/960x540")->Unit(benchmark::kMillisecond);

/// The cat's head, stretched to the size, from being switched on to the end of its first frame.
void ZoneOpen(benchmark::State& state) {
    Testing::TestHost host;
    host.Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100], "components": {"Camera": {"size": 360}}})");
    host.Spawn(R"({"template": "Drawing/Settings"})");
    const auto cat = host.Spawn(R"({"template": "Characters/Pets/cat/figure"})");
    const auto head = cat->transform().Find("Body/head")->GetComponent<ContourDrawable>();
    // A full rect of 480 by 270, for example, would be scaled by 2 both ways.
    head->transform().SetLocalScale({Vector2(ZoneSize.X, ZoneSize.Y) / head->DrawingZoneFullRect().Size(), 1});
    head->ResetDrawable();

    for (auto _ : state) {
        head->SetDrawingEnabled(true);
        host.Step();
        state.PauseTiming();
        // A zone of another size would give a time that cannot be held against the aim, so it is
        // reported as an error.
        if (head->PaintingPixmap().Size() != ZoneSize) state.SkipWithError("The zone is of another size");
        head->ResetDrawable();
        host.Step();
        state.ResumeTiming();
    }
    state.SetLabel("aim: 16 ms");
}
BENCHMARK(ZoneOpen)->Name("ZoneOpen/960x540")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavo::ToolKit
