#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tavo {
class ParticleSystem;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// The look of a show: its stars and particles.
class VisualPackage : public Component {
public:
    static void Describe(Type<VisualPackage>& type);

    /// Moves the star examples under the parent, where they are in the world.
    void UnpackElementsToParent(const Ref<Transform>& parent);
    void PlayEnvironmentParticles();
    /// A copy beside the source that shows a star example's picture.
    Ref<ParticleSystem> SpawnParticleByStarMaterial(const Ref<ParticleSystem>& particleSource, int starId);
    /// An example that does not exist is reported.
    void SetStarMaterialToParticle(ParticleSystem& particleSource, int starId);

    /// The character's clip asks for an effect, perhaps at one of its anchors.
    virtual void SetState(int /*id*/, const Ref<Transform>& /*anchor*/) {}

    /// The examples that the stars are copied from: quads that show a cell of a 2 x 2 atlas.
    std::vector<Ref<Transform>> Stars;
    /// The puff that appears at stars; its copies must destroy themselves.
    Ref<ParticleSystem> EffectInMotion;
    /// Both play when the show starts.
    Ref<ParticleSystem> ParticleFocus;
    Ref<ParticleSystem> ParticleGlobal;
    /// These follow the character's anchors; see `SyncFillStarsAnchor`.
    std::vector<Ref<Transform>> FillObjects;
};

}  // namespace Tavo::Plimsy
