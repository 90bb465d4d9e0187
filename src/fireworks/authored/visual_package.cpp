/*
 * Keeps a show's star examples and particle systems and hands them out to the rest of the show. A
 * star picture reaches a particle system in two steps: the source is copied, then the copy is
 * given the picture of one entry of Stars, chosen by index.
 */
#include "fireworks/authored/visual_package.h"

#include <fmt/format.h>

#include "engine/particles/particle_system.h"
#include "engine/scene/instantiate.h"
#include "fireworks/tools/additional_tools.h"
#include "fireworks/tools/animation_tools.h"

namespace Tavo::Plimsy {

void VisualPackage::Describe(Type<VisualPackage>& type) {
    type.Field("Stars", &VisualPackage::Stars)
        .Field("EffectInMotion", &VisualPackage::EffectInMotion)
        .Field("ParticleFocus", &VisualPackage::ParticleFocus)
        .Field("ParticleGlobal", &VisualPackage::ParticleGlobal)
        .Field("FillObjects", &VisualPackage::FillObjects);
}

void VisualPackage::UnpackElementsToParent(const Ref<Transform>& parent) {
    for (const Ref<Transform>& star : Stars) star->SetParent(parent);
}

void VisualPackage::PlayEnvironmentParticles() {
    if (ParticleFocus) ParticleFocus->Play();
    if (ParticleGlobal) ParticleGlobal->Play();
}

Ref<ParticleSystem> VisualPackage::SpawnParticleByStarMaterial(const Ref<ParticleSystem>& particleSource, int starId) {
    // The copy gets the source's own parent, so both share one local space. With an unknown id it
    // is still returned, looking as the source did.
    const Ref<ParticleSystem> copy = Instantiate(particleSource, particleSource->transform().Parent());
    SetStarMaterialToParticle(*copy, starId);
    return copy;
}

void VisualPackage::SetStarMaterialToParticle(ParticleSystem& particleSource, int starId) {
    // With four examples the ids 0 to 3 are valid; 4 is reported and the particle system stays
    // unchanged.
    if (starId < 0 || starId >= std::ssize(Stars)) {
        return AdditionalTools::DebugLogRed(fmt::format("{} has no star example {}", Name(), starId));
    }
    AnimationTools::ShowStarPicture(particleSource, *Stars[starId], starId);
}

}  // namespace Tavo::Plimsy
