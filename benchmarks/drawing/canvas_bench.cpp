/*
 * Times painting on the CPU canvas, first dab by dab, then in whole frames with a new colour each.
 * Both benchmarks take their positions from a sweep that remembers how far it has come, so
 * consecutive dabs are neighbours and the path goes on from one iteration to the next. Begin and
 * End stand outside the timed loop for single dabs and inside it for frames, which decides whether
 * their cost is measured.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "drawing/canvas/canvas_painter_cpu.h"
#include "engine/render/texture.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

const Ref<Texture> Disc;

/// Sweeps a zone of 960 by 540 pixels to and fro, one pixel at a time, in bands 20 pixels apart.
class Sweep {
public:
    // Odd bands run backwards, so step 959 paints at (959, 0) and step 960 at (959, 20). The band
    // must be worked out before the step advances. Band 27 is followed by band 0.
    void PaintNext(CanvasPainter& painter) {
        const int band = step / Width % Bands;
        const int along = step++ % Width;
        painter.Paint(static_cast<float>(band % 2 == 0 ? along : Width - 1 - along), static_cast<float>(band * 20));
    }

private:
    static constexpr int Width = 960;
    static constexpr int Bands = 28;
    int step = 0;
};

void Dab(benchmark::State& state) {
    Testing::TestHost host;
    CanvasPainter_CPU painter;
    painter.Brush = New<CanvasPainterBrush>(Disc, static_cast<float>(state.range(0)), Color32{200, 30, 90, 255});
    Sweep sweep;
    painter.Begin();
    for (auto _ : state) sweep.PaintNext(painter);
    painter.End();
    painter.Dispose();
    state.SetLabel(state.range(0) == 32 ? "aim: 1 us" : "aim: 3 us");
}
BENCHMARK(Dab)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

void RainbowStroke(benchmark::State& state) {
    constexpr int PixelsPerFrame = 40;
    Testing::TestHost host({.graphics = true});
    CanvasPainter_CPU painter;
    painter.Brush = New<CanvasPainterBrush>();
    Sweep sweep;
    std::uint8_t hue = 0;
    for (auto _ : state) {
        // Wraps round at 256, and the channels below are cut to a byte likewise: hue 100 gives
        // 100, 155 and 300 - 256 = 44.
        hue += 7;
        painter.Brush->Set(Disc, 32,
                           {hue, static_cast<std::uint8_t>(255 - hue), static_cast<std::uint8_t>(hue * 3), 255});
        painter.Begin();
        for (int i = 0; i < PixelsPerFrame; ++i) sweep.PaintNext(painter);
        painter.End();
        // Changed textures reach the context when they are next drawn.
        for (const auto& [index, tile] : painter.Tiles()) tile->texture_front_2d->Prepare();
    }
    painter.Dispose();
    state.SetLabel("aim: 0.5 ms");
}
BENCHMARK(RainbowStroke)->Name("Stroke/rainbow")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavo::ToolKit
