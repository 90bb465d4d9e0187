/*
 * Makes fill objects follow a character's anchors. PrepareSync builds the pairs, on which the
 * per-frame following and Play and Stop all work, so it has to come first.
 */
#include "fireworks/authored/sync_fill_stars_anchor.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "fireworks/authored/visual_package.h"

namespace Tavo::Plimsy {

void SyncFillStarsAnchor::Describe(Type<SyncFillStarsAnchor>& type) {
    type.Field("Anchors", &SyncFillStarsAnchor::Anchors);
}

// Three anchors and two fill objects give two pairs. An unset fill object is passed over without
// shifting the later ones. Pairs are added to those already there.
void SyncFillStarsAnchor::PrepareSync(const VisualPackage& visualPackage) {
    for (std::size_t i = 0; i < std::min(Anchors.size(), visualPackage.FillObjects.size()); ++i) {
        const Ref<Transform>& fill = visualPackage.FillObjects[i];
        if (fill) pairs.push_back({Anchors[i], fill, fill->GetComponentsInChildren<ParticleSystem>()});
    }
}

void SyncFillStarsAnchor::Play() { ForEachSystem(&ParticleSystem::Play); }
void SyncFillStarsAnchor::Stop() { ForEachSystem(&ParticleSystem::Stop); }

void SyncFillStarsAnchor::ForEachSystem(void (ParticleSystem::*operation)()) {
    for (const AnchorPair& pair : pairs) {
        for (const Ref<ParticleSystem>& system : pair.particleSystems) {
            // Systems are collected once, so one may be gone by now.
            if (system) std::invoke(operation, *system);
        }
    }
}

void SyncFillStarsAnchor::EachFrame() {
    for (const auto& [target, fillObject, systems] : pairs) {
        // The character may outlive its show.
        if (!target || !fillObject) continue;
        // Only x and y follow the anchor; the fill keeps its own depth.
        fillObject->SetPosition({Vector2(target->Position()), fillObject->Position().z});
        fillObject->SetRotation(target->Rotation());
    }
}

}  // namespace Tavo::Plimsy
