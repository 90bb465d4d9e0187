/*
 * Finds what lies under a screen point. The public search stops early when a pointer is over the
 * UI and that check is on. Otherwise it lists the cameras that show the point and casts one ray
 * from each, highest depth first. The ray overload then weighs a solid hit against a flat one.
 */
#include "interaction/input/raycast_utility.h"

#include <algorithm>
#include <functional>

#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"

namespace Tavo::ToolKit {

bool IsAnyPointerOverUI() {
    const auto isOverUi = [](const Touch& touch) { return PointerEvents::IsPointerOverUi(touch.fingerId); };
    return PointerEvents::IsPointerOverUi(PointerEvent::Mouse) || std::ranges::any_of(Input::Touches(), isOverUi);
}

Ref<SceneObject> RaycastUtility::Raycast(Vector3 screenPosition) {
    if (IsTouchOverUI()) return nullptr;
    FilterCameras(screenPosition);
    for (const Ref<Camera>& camera : filteredCameras) {
        const Ref<Transform> hit = Raycast(camera->ScreenPointToRay(screenPosition), camera->CullingMask(), Infinity);
        if (hit) return hit->sceneObject();
        // A background clear covers what the lower cameras drew, so the search ends here even
        // without a hit.
        if (camera->GetClearMode() == ClearMode::Background) break;
    }
    return nullptr;
}

Ref<Transform> RaycastUtility::Raycast(const Ray& ray, int cullingMask, float distance) const {
    const RayHit3D solid = Casts::Cast3D(ray, distance, cullingMask);
    const RayHit2D flat = Casts::Pierce2D(ray, distance, cullingMask);
    if (!flat) return solid.transform;
    // Under `Closest`, a flat hit at 4 beats a solid one at 6, but at equal distances the solid
    // one wins.
    const bool flatWins = !solid || Preference == RaycastPreference::Collider2D ||
                          (Preference == RaycastPreference::Closest && flat.distance < solid.distance);
    return flatWins ? flat.transform : solid.transform;
}

void RaycastUtility::FilterCameras(Vector2 point) {
    filteredCameras.clear();
    for (const Ref<Camera>& camera : Camera::All()) {
        // A camera that renders into a texture does not draw at this point of the screen, so it
        // must not take part.
        if (!camera->TargetTexture() && camera->PixelRect().Contains(point)) filteredCameras.push_back(camera);
    }
    std::ranges::sort(filteredCameras, std::greater(), [](const Ref<Camera>& camera) { return camera->Depth(); });
}

}  // namespace Tavo::ToolKit
