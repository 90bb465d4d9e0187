#pragma once

#include <span>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/particles/particle.h"
#include "engine/render/renderer.h"

namespace Tavo {

class Sprite;

/// Bears, moves and draws particles; docs/animation.md gives the fields. It is its own renderer: particles show the
/// sprite, or else the material's texture, or else a soft dot. Playing and stopping include the systems below it.
/// Disabling it ends the effect at once.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);
    /// For the host.
    static void AdvanceAll(float seconds);

    ParticleSettings& Settings() { return settings; }
    ParticleEmission& Emission() { return emission; }
    ParticleShape& Shape() { return shape; }

    /// Starts a round, unless one is running. An inactive system starts once it is activated.
    void Play();
    /// Ends the births; the living particles finish their lives.
    void Stop();
    /// Bears particles at once, whether or not the system plays.
    void Emit(int count);

    /// True while a round runs.
    bool IsEmitting() const { return emitting; }
    /// True until the round is over and the last particle has gone.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }

    Bounds WorldBounds() const override;
    void Draw(const Camera& camera) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void BeginRound();
    void Advance(float seconds);
    void RunRound(float seconds);
    /// Bears what is due from `from` up to, but not at, `to` seconds into a round.
    void EmitBetween(float from, float to);
    bool IsAnyPlaying() const;
    Matrix4 ParticlesToWorld() const;

    /// The seconds of one round.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playAutomatically = false;
    /// Destroys the object once this system and those below it have played out.
    bool destroyWhenDone = false;
    /// Particles stay where they were born when the object moves on.
    bool worldSpace = false;
    int maxParticles = 1000;
    Ref<Sprite> sprite;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleSettings settings;

    std::vector<Particle> particles;
    bool emitting = false;
    bool hasPlayed = false;
    /// Negative during the delay.
    float roundTime = 0;
    /// The fraction of a particle that the rate has earned.
    float owed = 0;
    ListSlot slot;
};

}  // namespace Tavo
