/*
 * Takes one viewport corner and the points one pixel from it along each axis into the wanted
 * space, and measures the distances between them.
 */
#include "foundation/scene/camera_extensions.h"

namespace Tavo::ToolKit::CameraExtensions {

Vector2 GetPixelSize(const Camera& camera, const Ref<Transform>& transform, float z) {
    const Vector2 pixels(camera.PixelWidth(), camera.PixelHeight());
    const auto placeOf = [&](Vector2 pixel) {
        // Turns pixels into fractions of the view: pixel 1 of 1000 becomes 0.001.
        const Vector3 world = camera.ViewportToWorld(Vector3(pixel / pixels, z));
        return transform ? transform->InverseTransformPoint(world) : world;
    };
    const Vector3 corner = placeOf({0, 0});
    return {Distance(placeOf({1, 0}), corner), Distance(placeOf({0, 1}), corner)};
}

}  // namespace Tavo::ToolKit::CameraExtensions
