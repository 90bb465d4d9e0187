/*
 * Times three operations on square pixmaps: resampling, blurring and the distance transform. The
 * inputs are the same in each run, as the colours come from a fixed seed and the circle from a
 * formula. Blur and the distance transform overwrite their pixmap, so each iteration first copies
 * the source into it with the clock paused; resampling returns a new pixmap and needs no copy.
 */
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>

#include "engine/math/random.h"
#include "imageprocessing/distance/pixmap_distance_fields.h"
#include "imageprocessing/filters/pixmap_convolution.h"
#include "imageprocessing/filters/pixmap_resampling.h"

namespace Tavo::ToolKit {
namespace {

int Argument(const benchmark::State& state, int index) { return static_cast<int>(state.range(index)); }

Pixmap<Color32> RandomColors(int side) {
    RandomSource random(1);
    Pixmap<Color32> map(side, side);
    // Random bits fill all four channels, so alpha varies too. bit_cast compiles only if both
    // types have the same size.
    for (Color32& pixel : map.Span()) pixel = std::bit_cast<Color32>(random.NextBits());
    return map;
}

// Seeds are 0 and lie within half a pixel of the circle; other pixels start at the far value for
// this size. For a side of 1024 the centre is (512, 512) and the radius 409.6: (922, 512) is 410
// away and a seed, (921, 512) is 409 away and not.
Pixmap<int> SeedsOnACircle(int side) {
    Pixmap<int> map(side, side);
    const int far = PixmapDistanceFields::FarSquaredDistance(map.Size());
    const float radius = static_cast<float>(side) * 0.4f;
    map.Apply([&](int, int x, int y, int) {
        return std::abs((Int2D(x, y) - side / 2).Magnitude() - radius) < 0.5f ? 0 : far;
    });
    return map;
}

void Resample(benchmark::State& state) {
    const Pixmap<Color32> source = RandomColors(Argument(state, 0));
    const int side = Argument(state, 1);
    for (auto _ : state) benchmark::DoNotOptimize(PixmapResampling::Resampled(source, side, side, false));
    state.SetLabel("aim: 7 ms");
}
BENCHMARK(Resample)->Args({1024, 512})->Unit(benchmark::kMillisecond);

void Blur(benchmark::State& state) {
    const Pixmap<Color32> source = RandomColors(Argument(state, 0));
    const auto radius = static_cast<float>(Argument(state, 1));
    Pixmap<Color32> map(source.Size());
    for (auto _ : state) {
        state.PauseTiming();
        // Without a fresh copy, each iteration would blur the result of the one before.
        map.Blit(source, 0, 0);
        state.ResumeTiming();
        PixmapConvolution::Blur(map, Color32Accumulator(), radius, 3);
        benchmark::DoNotOptimize(map);
    }
    state.SetLabel("aim: 20 ms");
}
BENCHMARK(Blur)->Args({1024, 8})->Unit(benchmark::kMillisecond);

void DistanceField(benchmark::State& state) {
    const Pixmap<int> seeds = SeedsOnACircle(Argument(state, 0));
    Pixmap<int> field(seeds.Size());
    for (auto _ : state) {
        state.PauseTiming();
        // The transform has to start from seeds and far values, not from the distances it left
        // last time.
        field.Blit(seeds, 0, 0);
        state.ResumeTiming();
        PixmapDistanceFields::DistanceTransform(field);
        benchmark::DoNotOptimize(field);
    }
    state.SetLabel("aim: 9 ms");
}
BENCHMARK(DistanceField)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavo::ToolKit
