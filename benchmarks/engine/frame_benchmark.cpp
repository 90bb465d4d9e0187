#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "support/frame_meter.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace {
thread_local std::size_t allocations = 0;
}

// Replaced for the whole program, so that a frame's allocations can be counted.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Tavo {
namespace {

/// Circles round where it started, and spins.
class Dancer : public Component {
    void WhenStarted() override { home = transform().LocalPosition(); }

    void EachFrame() override {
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
            const std::size_t before = allocations;
            host.Step();
            allocated += static_cast<double>(allocations - before);
        });
    });
    state.counters["allocations"] = {allocated, benchmark::Counter::kAvgIterations};
    state.SetLabel("aim: 1 ms");
}
BENCHMARK(FrameOfQuads)->Name("Frame/quads2000")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavo
