#pragma once

#include <vector>

#include "engine/math/gradient.h"
#include "engine/scene/component.h"

namespace Tavo {
class Material;
class ParticleSystem;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Plays one burst amid several centres.
class ExplosionParticlesJob {
public:
    explicit ExplosionParticlesJob(Ref<ParticleSystem> particleSystem) : particleSystem(std::move(particleSystem)) {}

    /// Adds a centre.
    void SetCenter(Vector3 center) { explosionCenters.push_back(center); }
    /// The middle of the box round the centres and the origin.
    Vector3 CenteredGroupPosition() const;
    void Blow();

private:
    Ref<ParticleSystem> particleSystem;
    std::vector<Vector3> explosionCenters;
};

/// Lets sparks fall, drift, shrink and fade; about half of them vanish in place.
class FallParticlesJob {
public:
    /// The sparks' shared material, whose "_TintColor" fades, may be unset.
    FallParticlesJob(const std::vector<Ref<Transform>>& elements, Ref<Material> material, float fallSpeed,
                     float fallDistance);

    void Activate();
    /// One tick.
    void Simulate();

private:
    struct Spark {
        Ref<Transform> transform;
        bool falling = false;
        float distance = 0;
        float speed = 0;
        float minSpeed = 0;
        float speedFactor = 1;
        float drift = 0;
        float mainScale = 1;
        float scaleSpeed = 0;
        float scaleProcess = 0;
        int ticksToRescale = 0;
    };

    void CheckToProcess();
    void CheckNextForProcess();
    void FallProcess();
    void FallParticle(Spark& spark) const;
    void ScaleProcess();

    std::vector<Spark> sparks;
    Ref<Material> material;
    float fallSpeed;
    float fallDistance;
    /// The next spark to be released.
    std::size_t processIndex = 0;
    bool active = false;
};

/// Recolours and plays sets of particle systems.
class ParticlesExplosionSetup : public Component {
public:
    static void Describe(Type<ParticlesExplosionSetup>& type);

    void Colorize(const Gradient& gradient);
    void Play();

private:
    std::vector<Ref<ParticleSystem>> particlesForColorize;
    std::vector<Ref<ParticleSystem>> particlesToPlay;
};

}  // namespace Tavo::Plimsy
