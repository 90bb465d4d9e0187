#pragma once

#include "engine/render/camera.h"

namespace Tavo::ToolKit::CameraExtensions {

/// The width and height that one pixel of the camera covers at depth `z`, in the transform's space or the world's.
Vector2 GetPixelSize(const Camera& camera, const Ref<Transform>& transform = nullptr, float z = 0);

}  // namespace Tavo::ToolKit::CameraExtensions
