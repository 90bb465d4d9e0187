#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/ray.h"

namespace Tavo {
class Camera;
class SceneObject;
class Transform;
}  // namespace Tavo

namespace Tavo::ToolKit {

/// Which hit wins when a ray meets both a flat collider and one in space.
enum class RaycastPreference { Closest, Collider2D, Collider3D };

/// Whether the mouse, or any touch at all, is over a UI element.
bool IsAnyPointerOverUI();

/// Finds the scene object under a point of the screen.
class RaycastUtility {
public:
    /// Asks the cameras from the top one down, until one hits or hides those below it with its background.
    Ref<SceneObject> Raycast(Vector3 screenPosition);
    Ref<Transform> Raycast(const Ray& ray, int cullingMask, float distance) const;

    bool IsTouchOverUI() const { return CheckTouchOverUI && IsAnyPointerOverUI(); }

    /// While on, a pointer over the UI hides every scene object.
    bool CheckTouchOverUI = false;
    RaycastPreference Preference = RaycastPreference::Closest;

private:
    void FilterCameras(Vector2 point);

    std::vector<Ref<Camera>> filteredCameras;
};

}  // namespace Tavo::ToolKit
