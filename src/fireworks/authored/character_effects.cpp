/*
 * Plays bursts of stars at a character's anchors and salutes of several fireworks, as a state
 * number asks. SetState picks the effect; a burst is a copy of a particle source with a star's
 * picture, moved into place and played at once. A salute starts one routine per firework, and each
 * routine waits in proportion to its number, so that they go off in a ripple. Both looks share
 * these two helpers and differ in how they choose the effect and lay out the salute.
 */
#include "fireworks/authored/character_effects.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"

namespace Tavo::Plimsy {
namespace {

/// How much of the screen's width a salute leaves free, and by how much its fireworks stray upwards.
constexpr float SaluteMargin = 500;
constexpr int SaluteRise = 300;

// The star example whose picture the four leap bursts take.
constexpr int LeapStar = 1;
constexpr Vector2 LandingOffset{0, -50};

// Drawing x in a statement of its own fixes the order of the two random draws, which the
// evaluation of arguments would leave open.
Vector2 Scatter(int sideways) {
    const int x = Random::Range(-sideways, sideways);
    return Vector2(x, Random::Range(0, SaluteRise));
}

// Keeps the object's own z, so that its depth is not changed by the placing.
void MoveInPlane(Transform& transform, Vector2 position) { transform.SetPosition({position, transform.Position().z}); }

}  // namespace

void CharacterEffects::Describe(Type<CharacterEffects>& type) {
    type.Base<VisualPackage>()
        .Field("ParticleSalute", &CharacterEffects::ParticleSalute)
        .Field("FillParticles", &CharacterEffects::FillParticles);
}

// The entries of `FillParticles` must be set, since each is dereferenced unchecked.
void CharacterEffects::TextureFillParticles(int starId) {
    for (const Ref<ParticleSystem>& system : FillParticles) SetStarMaterialToParticle(*system, starId);
}

// The copy is moved before it plays, so that no particle starts where it was spawned.
void CharacterEffects::Burst(const Ref<ParticleSystem>& source, int starId, Vector2 position) {
    const Ref<ParticleSystem> burst = SpawnParticleByStarMaterial(source, starId);
    MoveInPlane(burst->transform(), position);
    burst->Play();
}

// Number 0 goes off at once, and number 3 after 0.3 to 0.51 seconds. As each draws its own factor,
// number 4 may overtake it, from 0.4 on. The parameters are taken by value because the routine
// outlives the caller's temporaries.
Routine CharacterEffects::PlaySalute(Vector2 position, int id, std::optional<float> lifetime) {
    if (id > 0) co_await Seconds(Random::Range(0.1f, 0.17f) * static_cast<float>(id));
    // A firework of its own in the scene, which burns out even when the look goes first.
    const Ref<SceneObject> firework = Instantiate(ParticleSalute);
    // The lifetime counts from here, after the wait, so late fireworks last as long as early ones.
    if (lifetime) Destroy(firework, *lifetime);
    MoveInPlane(firework->transform(), position);
    firework->SetActive(true);
}

void CharacterPS::Particle::Describe(Type<Particle>& type) {
    // The described name and the member differ in their first letter, so renaming one does not
    // rename the other.
    type.Field("ParticleSystem", &Particle::particleSystem).Field("starId", &Particle::starId);
}

void CharacterPS::Describe(Type<CharacterPS>& type) {
    type.Base<CharacterEffects>()
        .Field("Particles", &CharacterPS::Particles)
        .Field("salutePositionHeight", &CharacterPS::salutePositionHeight)
        .Field("salutesCount", &CharacterPS::salutesCount)
        .Field("salutesStartRight", &CharacterPS::salutesStartRight)
        .Field("timeToDestroy", &CharacterPS::timeToDestroy);
}

// Without an anchor the id is ignored and a salute plays; with one, an id outside the table does
// nothing.
void CharacterPS::SetState(int id, const Ref<Transform>& anchor) {
    if (!anchor) {
        PlaySalute();
    } else if (id >= 0 && id < std::ssize(Particles)) {
        PlayParticle(*anchor, id);
    }
}

// Throws for an id outside the table, which SetState rules out beforehand.
void CharacterPS::PlayParticle(const Transform& anchor, int id) {
    const auto& [source, starId] = Particles.at(id);
    Burst(source, starId, anchor.Position());
}

void CharacterPS::PlaySalute() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float width = camera->OrthographicSize() * camera->Aspect() * 2 - SaluteMargin;
    for (int id = 0; id < salutesCount; ++id) {
        // Places are centred on x = 0, each a step further right. A width of 3500 and five
        // fireworks give -1050, -350, 350, 1050 and 1750: the last lies on the edge, the first a
        // step inside. Mirroring swaps the sides.
        const float fromLeft = width / static_cast<float>(salutesCount) * static_cast<float>(id + 1) - width / 2;
        const Vector2 place(salutesStartRight ? -fromLeft : fromLeft, salutePositionHeight);
        // The base must be named, because this class's own PlaySalute hides the one with
        // parameters.
        StartRoutine(CharacterEffects::PlaySalute(place + Scatter(100), id, timeToDestroy));
    }
}

void Unicorn::Describe(Type<Unicorn>& type) {
    type.Base<CharacterEffects>()
        .Field("ParticleGroundUp", &Unicorn::ParticleGroundUp)
        .Field("ParticleLegsUp", &Unicorn::ParticleLegsUp)
        .Field("ParticleUpState", &Unicorn::ParticleUpState)
        .Field("ParticleLegsDown", &Unicorn::ParticleLegsDown);
}

// States 0 to 3 need an anchor, as it is dereferenced here; 4 does without, and other numbers are
// ignored.
void Unicorn::SetState(int id, const Ref<Transform>& anchor) {
    switch (id) {
        case 0: return GroundUp(*anchor);
        case 1: return LegsUp(*anchor);
        case 2: return UpState(*anchor);
        case 3: return LegsDown(*anchor);
        case 4: return Salute();
        default: return;
    }
}

void Unicorn::GroundUp(const Transform& anchor) { Burst(ParticleGroundUp, LeapStar, anchor.Position()); }
void Unicorn::LegsUp(const Transform& anchor) { Burst(ParticleLegsUp, LeapStar, anchor.Position()); }
void Unicorn::UpState(const Transform& anchor) { Burst(ParticleUpState, LeapStar, anchor.Position()); }
void Unicorn::LegsDown(const Transform& anchor) {
    Burst(ParticleLegsDown, LeapStar, Vector2(anchor.Position()) + LandingOffset);
}

void Unicorn::Salute() {
    constexpr int Fireworks = 5;
    constexpr Vector2 First{-1000, 800}, Spacing{500, 0};
    // The places are -1000, -500, 0, 500 and 1000, whatever the camera shows. Strays of up to 200
    // sideways leave neighbours at least 100 apart.
    for (int id = 0; id < Fireworks; ++id) {
        StartRoutine(PlaySalute(First + Spacing * static_cast<float>(id) + Scatter(200), id, std::nullopt));
    }
}

}  // namespace Tavo::Plimsy
