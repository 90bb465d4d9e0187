/*
 * Keeps used badge and background views for reuse, in one stack per type. Get hands out the view
 * parked last, or instantiates a template under the container when there is none. Release puts a
 * view back under the container and on its stack. The type given to Release must be the view's
 * own, since later calls to Get rely on it.
 */
#include "app_flow/gallery/tiles/view_pools.h"

#include "engine/scene/instantiate.h"

namespace Tavo::Plimsy {
namespace {

/// Unset when none is parked.
template <class View>
Ref<View> TakeLast(std::vector<Ref<View>>& parked) {
    if (parked.empty()) return nullptr;
    const Ref<View> view = parked.back();
    parked.pop_back();
    return view;
}

}  // namespace

Ref<ScrollBadge> BadgesPool::Get(BadgeType type) {
    if (const Ref<ScrollBadge> parked = TakeLast(badgesByType[type])) return parked;
    return Instantiate(presets.At(type), container)->GetComponent<ScrollBadge>();
}

void BadgesPool::Release(BadgeType type, const Ref<ScrollBadge>& badge) {
    badge->transform().SetParent(container, Keep::LocalPose);
    badgesByType[type].push_back(badge);
}

void BadgesPool::Dispose() {
    // The exchange empties the map first, so no destroyed view can be handed out later and a
    // second call finds nothing.
    for (const auto& [type, parked] : std::exchange(badgesByType, {})) {
        for (const Ref<ScrollBadge>& badge : parked) {
            if (badge) Destroy(badge->sceneObject());
        }
    }
}

Ref<ScrollBackground> BackgroundsPool::Get(BackgroundType type) {
    if (const Ref<ScrollBackground> parked = TakeLast(backgroundsByType[type])) return parked;
    const BackgroundData& kind = data.At(type);
    const Ref<SceneObject> created = Instantiate(kind.preset, container);
    // The scale is applied only at creation; a reused view is returned above without setting it
    // again.
    created->transform().SetLocalScale(kind.scale);
    return created->GetComponent<ScrollBackground>();
}

void BackgroundsPool::Release(BackgroundType type, const Ref<ScrollBackground>& background) {
    background->transform().SetParent(container, Keep::LocalPose);
    // Get does not switch a parked background on again, so whoever places it must, as
    // GalleryScrollObject::Attach does.
    background->sceneObject().SetActive(false);
    backgroundsByType[type].push_back(background);
}

}  // namespace Tavo::Plimsy
