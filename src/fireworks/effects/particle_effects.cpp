/*
 * Drives particle systems and falling sparks. The burst job collects centres and plays its system
 * in their midst. The spark job draws random values for each spark in Activate; its ticks then
 * release sparks in list order, move the released ones, fade their shared material, and rescale
 * all of them, released or not. The setup component keeps separate lists for recolouring and
 * playing, so a system may be in one, both or neither.
 */
#include "fireworks/effects/particle_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"

namespace Tavo::Plimsy {

Vector3 ExplosionParticlesJob::CenteredGroupPosition() const {
    Bounds box;
    // The box starts at the origin: centres at x = 100 and x = 300 give a middle of 150, not 200.
    for (const Vector3& center : explosionCenters) box.Encapsulate(center);
    return {Vector2(box.center), 0};
}

void ExplosionParticlesJob::Blow() {
    particleSystem->transform().SetLocalPosition(CenteredGroupPosition());
    particleSystem->Play();
}

FallParticlesJob::FallParticlesJob(const std::vector<Ref<Transform>>& elements, Ref<Material> material, float fallSpeed,
                                   float fallDistance)
    : material(std::move(material)), fallSpeed(fallSpeed), fallDistance(fallDistance) {
    for (const Ref<Transform>& element : elements) sparks.push_back({.transform = element});
}

void FallParticlesJob::Activate() {
    active = true;
    for (Spark& spark : sparks) {
        const bool moves = Random::Range(0, 2) == 1;
        spark.speedFactor = Random::Range(0.97f, 0.99f);
        // A spark that stays put has speed 0, which also makes its scaleSpeed and ticksToRescale
        // 0, so its scaling starts on the first tick.
        spark.speed = moves ? fallSpeed * Random::Range(1.0f, 2.0f) : 0;
        spark.minSpeed = spark.speed * 0.1f;
        spark.mainScale = spark.transform->LocalScale().x;
        spark.scaleSpeed = Random::Range(0.001f, 0.005f) * spark.speed * 0.02f;
        spark.ticksToRescale = WrappingMultiply(Random::Range(2, 10), ToInt(spark.speed));
        spark.drift = Random::Range(-4.5f, 4.5f);
    }
}

void FallParticlesJob::Simulate() {
    if (!active) return;
    CheckToProcess();
    FallProcess();
    ScaleProcess();
}

void FallParticlesJob::CheckToProcess() {
    constexpr int ReleasesPerTick = 3;
    for (int i = 0; i < ReleasesPerTick; ++i) CheckNextForProcess();
}

void FallParticlesJob::CheckNextForProcess() {
    // Three releases a tick let 30 sparks go over 10 ticks. The index only moves forward, so a
    // spark that has finished its fall is not released again.
    if (processIndex < sparks.size()) sparks[processIndex++].falling = true;
}

void FallParticlesJob::FallProcess() {
    for (Spark& spark : sparks) {
        if (spark.falling) FallParticle(spark);
    }
    if (!material) return;
    static const PropertyId tintColor("_TintColor");
    Color tint = material->GetColor(tintColor);
    // The material is shared, so it fades once a tick and not once per spark. An alpha of 1 is
    // used up after about 112 to 223 ticks.
    tint.a -= Random::Range(0.5f, 1.0f) * 0.009f;
    material->SetColor(tintColor, tint);
}

void FallParticlesJob::FallParticle(Spark& spark) const {
    // The test for a positive fallDistance also guards the division below.
    spark.falling = fallDistance > 0 && spark.distance <= fallDistance;
    if (!spark.falling) return;
    spark.speed = std::max(spark.speed * spark.speedFactor, spark.minSpeed);
    spark.distance += spark.speed;
    // The sideways step grows with the distance fallen: halfway down, a drift of 4 gives 2. The
    // step is subtracted, so a positive speed means downwards.
    const Vector3 step(spark.distance / fallDistance * spark.drift, spark.speed, 0);
    spark.transform->SetLocalPosition(spark.transform->LocalPosition() - step);
}

void FallParticlesJob::ScaleProcess() {
    for (Spark& spark : sparks) {
        if (spark.ticksToRescale > 0) {
            --spark.ticksToRescale;
        } else if (spark.scaleProcess < 1) {
            const bool still = std::abs(spark.speed) < 0.01f;
            // A still spark has no scaleSpeed of its own and lives on the added 0.1, which ends it
            // in about ten ticks.
            spark.scaleProcess += spark.scaleSpeed + (still ? 0.1f : 0);
            // The factor is 1.8 at a scaleProcess of 0.1, 1 at 0.5 and 0 at 1. The absolute value
            // keeps the scale from turning negative when the last step overshoots.
            spark.transform->SetLocalScale(Vector3(std::abs(1 - spark.scaleProcess) * 2 * spark.mainScale));
        }
    }
}

void ParticlesExplosionSetup::Describe(Type<ParticlesExplosionSetup>& type) {
    type.Field("particlesForColorize", &ParticlesExplosionSetup::particlesForColorize)
        .Field("particlesToPlay", &ParticlesExplosionSetup::particlesToPlay)
        .Method("Play", &ParticlesExplosionSetup::Play);
}

void ParticlesExplosionSetup::Colorize(const Gradient& gradient) {
    for (const Ref<ParticleSystem>& system : particlesForColorize) system->Settings().color = gradient;
}

void ParticlesExplosionSetup::Play() {
    for (const Ref<ParticleSystem>& system : particlesToPlay) system->Play();
}

}  // namespace Tavo::Plimsy
