#pragma once

#include <optional>
#include <vector>

#include "fireworks/authored/visual_package.h"

namespace Tavo::Plimsy {

/// Base of the looks that answer the character's clip with bursts of stars and with salutes.
class CharacterEffects : public VisualPackage {
public:
    static void Describe(Type<CharacterEffects>& type);

    /// One firework of a salute.
    Ref<SceneObject> ParticleSalute;
    /// These take a star example's picture.
    std::vector<Ref<ParticleSystem>> FillParticles;

protected:
    void TextureFillParticles(int starId);
    /// Plays a copy of the source, with a star example's picture, at a place in the world.
    void Burst(const Ref<ParticleSystem>& source, int starId, Vector2 position);
    /// The firework number `id` of a salute, which waits for its turn. Without a lifetime it is left to the firework
    /// to remove itself.
    Routine PlaySalute(Vector2 position, int id, std::optional<float> lifetime);
};

/// A look with a table of bursts; a state without an anchor is a salute across the screen.
class CharacterPS : public CharacterEffects {
public:
    struct Particle {
        static void Describe(Type<Particle>& type);

        Ref<ParticleSystem> particleSystem;
        int starId = 0;
    };

    static void Describe(Type<CharacterPS>& type);

    void SetState(int id, const Ref<Transform>& anchor) override;
    void PlaySalute();
    void PlayParticle(const Transform& anchor, int id);

    std::vector<Particle> Particles;
    float salutePositionHeight = 0;
    int salutesCount = 0;
    bool salutesStartRight = false;
    /// The seconds that a salute's fireworks last.
    float timeToDestroy = 5;

private:
    void WhenStarted() override { TextureFillParticles(0); }
};

/// The look of a prancing animal: the states 0 to 3 are the moments of its leap, and 4 is a salute.
class Unicorn : public CharacterEffects {
public:
    static void Describe(Type<Unicorn>& type);

    void SetState(int id, const Ref<Transform>& anchor) override;
    void GroundUp(const Transform& anchor);
    void LegsUp(const Transform& anchor);
    void UpState(const Transform& anchor);
    void LegsDown(const Transform& anchor);
    void Salute();

    Ref<ParticleSystem> ParticleGroundUp;
    Ref<ParticleSystem> ParticleLegsUp;
    Ref<ParticleSystem> ParticleUpState;
    Ref<ParticleSystem> ParticleLegsDown;

private:
    void WhenStarted() override { TextureFillParticles(2); }
};

}  // namespace Tavo::Plimsy
