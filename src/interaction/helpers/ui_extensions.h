#pragma once

#include <string>
#include <string_view>

#include "engine/math/bounds.h"

namespace Tavo {
class Camera;
class RectTransform;
}  // namespace Tavo

namespace Tavo::ToolKit {

namespace CameraExtension {
/// What the camera shows, as a flat box at its position.
Bounds GetBounds(const Camera& camera);
void StopAnimations(const Camera& camera);
}  // namespace CameraExtension

namespace RectTransformExtension {
/// A flat box of the rectangle's size in the world, centred on its pivot.
Bounds GetWorldBounds(const RectTransform& rect);
}  // namespace RectTransformExtension

namespace VectorExtension {
inline Vector3 Mask(Vector3 target, Vector3 mask) { return target * mask; }
inline Vector3 Mask(Vector3 target, float x, float y, float z) { return Mask(target, {x, y, z}); }
}  // namespace VectorExtension

namespace StringExtensions {
std::string FirstCharToLowerCase(std::string_view text);
}  // namespace StringExtensions

}  // namespace Tavo::ToolKit
