#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tavo {
class ParticleSystem;
}  // namespace Tavo

namespace Tavo::Plimsy {

class VisualPackage;

/// Keeps the look's fill objects on the character's anchors, and runs their particles while the show lasts.
class SyncFillStarsAnchor : public Component {
public:
    static void Describe(Type<SyncFillStarsAnchor>& type);

    /// Pairs the anchors with the fill objects, in order, as far as both lists go.
    void PrepareSync(const VisualPackage& visualPackage);
    void Play();
    void Stop();

    std::vector<Ref<Transform>> Anchors;

private:
    struct AnchorPair {
        Ref<Transform> target;
        Ref<Transform> fillObject;
        std::vector<Ref<ParticleSystem>> particleSystems;
    };

    void EachFrame() override;
    void ForEachSystem(void (ParticleSystem::*operation)());

    std::vector<AnchorPair> pairs;
};

}  // namespace Tavo::Plimsy
