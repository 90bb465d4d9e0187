#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo {
class Camera;
class SceneObject;
}  // namespace Tavo

/// Fits an interface that was designed for a 4:3 screen to the real one. Unless said otherwise, an unset camera
/// stands for the main camera.
namespace Tavo::ToolKit::ScreenUtilities {

/// The number of aspect classes that have an index.
inline constexpr int CountTypeAspect = 4;

// The designed view for the way the screen is held; each is kept from its first use until `ResetAspect`.
float BaseAspect();
float BaseOrthographicSizeToUI();
void ResetAspect();

/// The class of a width divided by a height.
VornAppAspectRatio ClassOfAspect(float aspect);

// Without a camera these two look at the screen.
VornAppAspectRatio GetAspectRatio(const Ref<Camera>& camera = nullptr);
/// 0 to 3 for 4:3 to 16:9, and 0 for the rest.
int GetAspectRatioToIndex(const Ref<Camera>& camera = nullptr);

float ScaleUnitToPoint(const Ref<Camera>& camera = nullptr);
float ScaleUnitToPointForLandscapeLargerThan4By3(const Ref<Camera>& camera = nullptr);

/// The orthographic size at which the camera shows the interface as it was meant.
float CalculateCameraSizeToUIView(const Ref<Camera>& camera = nullptr);

/// The place of an interface plane whose top edge is the camera's, `planeZ` in front of it.
Vector3 CalculatePositionToUIView(const Ref<Camera>& camera = nullptr, float planeZ = 10);
Vector3 CalculatePositionToUIView(Vector3 basePosition, const Ref<Camera>& camera = nullptr, float planeZ = 10);

/// Moves the object along z: to just in front of the camera, or else beyond its sight.
void SetObjectPlane(SceneObject& plane, bool beforeCamera = true, const Ref<Camera>& camera = nullptr,
                    float planeZ = 0.5f);

}  // namespace Tavo::ToolKit::ScreenUtilities
