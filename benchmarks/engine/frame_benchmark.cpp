/*
 * Measures a frame with 2000 moving, half-transparent quads, and counts the heap allocations made
 * meanwhile. The global operator new adds to an atomic counter, and the benchmark takes the
 * difference around each host step. The times come from MeasureFrame by way of ReportOwnTime,
 * which sets them by hand, so the benchmark has to be registered with manual time.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "support/frame_meter.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace {
/// On every thread, since a frame may hand work to others.
std::atomic<std::size_t> allocations = 0;
}  // namespace

// Replaced for the whole program, so that a frame's allocations can be counted. The forms of `new[]` and those that do
// not throw call these.
void* operator new(std::size_t size) {
    // Relaxed order is enough, as no other data depends on the counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a lack of memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become (100 + 63) /
    // 64 * 64 = 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}
// Memory from malloc and from aligned_alloc both goes back through free, so the size and the
// alignment are ignored.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace Tavo {
namespace {

/// Circles round where it started, and spins.
class Dancer : public Component {
    void WhenStarted() override { home = transform().LocalPosition(); }

    void EachFrame() override {
        // At 90 degrees a second, a full circle takes four seconds. The position is worked out
        // afresh from home, so it does not drift.
        angle += Time::Delta() * 90;
        transform().SetLocalPosition(home + Vector3(Rotated({10, 0}, angle), 0));
        transform().SetLocalEulerAngles({0, 0, angle});
    }

    Vector3 home;
    float angle = Random::Range(0.0f, 360.0f);
};

void AddDancers(int count) {
    const Ref<Material> material = Material::Create("Sprites/Default");
    material->SetMainTexture(New<Texture2D>(Picture(32, 32, {255, 220, 0, 128}), true));
    const Ref<Mesh> quad = Mesh::Quad(Vector2(-8), Vector2(8));
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> star = SceneObject::Create("Star");
        // Placed before the Dancer is added, because that takes its home from the position it
        // finds when it starts.
        star->transform().SetPosition({Random::Range(20.0f, 1260.0f), Random::Range(20.0f, 700.0f), Random::Value()});
        star->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        star->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        star->AddComponent<Dancer>();
    }
}

void FrameOfQuads(benchmark::State& state) {
    Testing::TestHost host({.graphics = true});
    Testing::AddPixelCamera();
    AddDancers(2000);
    host.Step(5);

    double allocated = 0;
    Testing::ReportOwnTime(state, [&] {
        return Testing::MeasureFrame([&] {
            // Read right around the step, so that the list of times growing in ReportOwnTime is
            // not counted.
            const std::size_t before = allocations.load();
            host.Step();
            allocated += static_cast<double>(allocations.load() - before);
        });
    });
    // The library divides the sum by the iterations: 3000 allocations in 1000 frames show as 3.
    state.counters["allocations"] = {allocated, benchmark::Counter::kAvgIterations};
    state.SetLabel("aim: 1 ms, no allocation");
}
BENCHMARK(FrameOfQuads)->Name("Frame/quads2000")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavo
