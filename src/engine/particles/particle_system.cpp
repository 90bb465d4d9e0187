/*
 * Runs particle systems from their rounds to their drawing. `AdvanceAll` steps the enabled
 * systems, and each one moves its living particles, bears new ones if a round runs, and then
 * checks whether its object is done. `Play` and `Stop` only change the state of rounds; the births
 * follow in `RunRound`, which cuts the elapsed time at the ends of rounds and hands the pieces to
 * `EmitBetween`. Particles are kept either in world space or in the object's space, and `Emit` and
 * `ParticlesToWorld` must agree on which.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_log.h"
#include "engine/core/type.h"
#include "engine/render/immediate.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Tavo {
namespace {

// Keeps a looping round of zero length from trapping `RunRound` in its loop, where `roundTime`
// would never shrink.
constexpr float ShortestRound = 0.01f;

ActiveList<ParticleSystem> enabledSystems;

Picture SoftDotPicture() {
    constexpr int Side = 64;
    Picture picture(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Adding 0.5 samples pixel centres, which run from about -0.98 to 0.98 across the
            // picture. Alpha falls from full at radius 0.5 to nothing at 1.
            const float radius = Length((Vector2(x, y) + 0.5f) * (2.0f / Side) - 1.0f);
            picture.At(x, y) = ToColor32(Colors::White.WithAlpha(SmoothStep(1, 0, InverseLerp(0.5f, 1, radius))));
        }
    }
    return picture;
}

Texture& SoftDot() {
    static Ref<Texture2D> dot;
    if (!dot) dot = New<Texture2D>(SoftDotPicture(), true);
    return *dot;
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("delay", &ParticleSystem::delay)
        .Field("loop", &ParticleSystem::loop)
        .Field("playAutomatically", &ParticleSystem::playAutomatically)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("particles", &ParticleSystem::settings)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::AdvanceAll(float seconds) {
    enabledSystems.ForEach([seconds](ParticleSystem& system) { Guarded([&] { system.Advance(seconds); }); });
}

void ParticleSystem::WhenEnabled() {
    Renderer::WhenEnabled();
    enabledSystems.Add(*this, slot);
    if (playAutomatically) BeginRound();
}

void ParticleSystem::WhenDisabled() {
    Renderer::WhenDisabled();
    enabledSystems.Remove(slot);
    particles.clear();
    // Resetting `hasPlayed` keeps `destroyWhenDone` from destroying the object when it is enabled
    // again but has not yet played.
    emitting = hasPlayed = false;
}

void ParticleSystem::Play() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->BeginRound();
}

void ParticleSystem::Stop() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>(true)) system->emitting = false;
}

void ParticleSystem::BeginRound() {
    if (emitting) return;
    emitting = hasPlayed = true;
    // A delay of 2 starts the clock at -2, and births begin once it passes 0. Later loops restart
    // from 0, so the delay comes only once.
    roundTime = -delay;
    owed = 0;
}

void ParticleSystem::Emit(int count) {
    // In world space the object's placement is baked in at birth. Otherwise it is left out here
    // and applied when drawing, so the particles follow the object.
    const Matrix4 placement = worldSpace ? transform().LocalToWorld() : Matrix4(1);
    for (int i = 0; i < count && std::ssize(particles) < maxParticles; ++i) {
        particles.push_back(BearParticle(settings, shape, placement, Random::Source()));
        hasPlayed = true;
    }
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes before bearing, so particles born in this step start at age 0 and first move in
    // the next.
    AdvanceParticles(particles, settings, seconds);
    if (emitting) RunRound(seconds);
    if (destroyWhenDone && hasPlayed && !IsAnyPlaying()) Destroy(sceneObject());
}

void ParticleSystem::RunRound(float seconds) {
    const float length = std::max(duration, ShortestRound);
    float from = roundTime;
    roundTime += seconds;
    // One long step may cross several ends. With length 1, a step of 0.3 from 0.9 bears for 0.9 to
    // 1, then for 0 to 0.2 if the system loops.
    while (emitting && roundTime > length) {
        EmitBetween(from, length);
        from = 0;
        roundTime -= length;
        emitting = loop;
    }
    if (emitting) EmitBetween(from, roundTime);
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (!emission.enabled || to <= 0) return;
    for (const ParticleBurst& burst : emission.bursts) {
        // The range is half open, so a burst on the border of two steps is borne in the later one
        // and not twice.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    // Time in the delay earns nothing. At rate 10, a step of 0.25 earns 2.5: two are born and 0.5
    // is carried over. Births refused by `maxParticles` are still deducted, so no backlog builds
    // up.
    owed += std::max(emission.rate, 0.0f) * (to - std::max(from, 0.0f));
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
}

bool ParticleSystem::IsAnyPlaying() const {
    return sceneObject().VisitComponents(SceneObject::Reach::ActiveChildren, [](Object& component) {
        const auto* system = dynamic_cast<const ParticleSystem*>(&component);
        return system && system->IsPlaying();
    });
}

Matrix4 ParticleSystem::ParticlesToWorld() const { return worldSpace ? Matrix4(1) : transform().LocalToWorld(); }

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {transform().Position()};
    // Half the quad's diagonal as a share of its width, which covers every rotation. A 30 by 40
    // sprite gives 50 / 30 / 2, about 0.83.
    const float reach = sprite ? Length(sprite->Size()) / sprite->Size().x / 2 : std::sqrt(0.5f);
    Vector3 min(Infinity), max(-Infinity);
    for (const Particle& particle : particles) {
        const Vector3 extent(Vector2(std::abs(CurrentSize(particle, settings)) * reach), 0);
        min = glm::min(min, particle.position - extent);
        max = glm::max(max, particle.position + extent);
    }
    return Bounds::FromMinMax(min, max).Transformed(ParticlesToWorld());
}

void ParticleSystem::Draw(const Camera&) {
    if (particles.empty()) return;
    DrawStyle style = Style();
    if (sprite) {
        style.texture = sprite->GetTexture().Get();
    } else if (!style.material || !style.material->MainTexture()) {
        style.texture = &SoftDot();
    }
    const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    const float aspect = sprite ? sprite->Size().y / sprite->Size().x : 1;

    // Shared by all systems, so that drawing allocates nothing.
    static std::vector<Vertex> vertices;
    vertices.clear();
    for (const Particle& particle : particles) {
        const auto corners = ParticleQuad(particle, settings, uv, aspect);
        vertices.insert(vertices.end(), corners.begin(), corners.end());
    }
    Immediate::Quads(style, vertices, ParticlesToWorld());
}

}  // namespace Tavo
