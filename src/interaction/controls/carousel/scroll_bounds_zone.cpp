/*
 * Works out the limits of a carousel's visible area, choosing for each axis between the configured
 * numbers and the camera's view. Nothing is kept between calls, so the camera is asked again for
 * each limit that depends on it.
 */
#include "interaction/controls/carousel/scroll_bounds_zone.h"

#include "engine/render/camera.h"
#include "interaction/helpers/ui_extensions.h"

namespace Tavo::ToolKit {

void ScrollBoundsZone::Describe(Type<ScrollBoundsZone>& type) {
    type.Field("camera", &ScrollBoundsZone::camera)
        .Field("useScreenWidth", &ScrollBoundsZone::useScreenWidth)
        .Field("useScreenHeight", &ScrollBoundsZone::useScreenHeight)
        .Field("minX", &ScrollBoundsZone::minX)
        .Field("maxX", &ScrollBoundsZone::maxX)
        .Field("minY", &ScrollBoundsZone::minY)
        .Field("maxY", &ScrollBoundsZone::maxY);
}

Ref<Camera> ScrollBoundsZone::GetCamera() const { return camera ? camera : Camera::Main(); }

Vector2 ScrollBoundsZone::ViewCorner(float side) const {
    const Bounds view = CameraExtension::GetBounds(*GetCamera());
    // With centre (2, 0) and extents (5, 3), side -1 gives (-3, -3) and side 1 gives (7, 3).
    return view.center + side * view.extents;
}

}  // namespace Tavo::ToolKit
