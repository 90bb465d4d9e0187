/*
 * Keeps the list of enabled cameras and does the geometry of a view: which pixels it covers, its
 * matrices, and conversions between world, viewport and screen points. The pixel area comes from
 * the viewport fractions and the target's present size, and feeds the aspect, which in turn feeds
 * the projection. Nothing is cached, so a changed setting or target size shows in the next call.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/platform/screen.h"

namespace Tavo {
namespace {

std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("size", &Camera::size)
        .Field("aspect", &Camera::fixedAspect)
        .Field("near", &Camera::nearClip)
        .Field("far", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("viewport", &Camera::viewport)
        .Field("target", &Camera::target);
}

const std::vector<Ref<Camera>>& Camera::All() { return EnabledCameras(); }

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->sceneObject().Tag() == "MainCamera") return camera;
    }
    return {};
}

// Appends, so a camera that is switched off and on again moves to the end, which can change what
// `Main` finds.
void Camera::WhenEnabled() { EnabledCameras().emplace_back(this); }
void Camera::WhenDisabled() { std::erase(EnabledCameras(), Ref<Camera>(this)); }

Vector2 Camera::TargetSize() const { return target ? target->Size() : Screen::Size(); }

// Rounds the edges rather than the size, so that neighbouring viewports meet without gap or
// overlap: thirds of 100 pixels have edges 0, 33, 67 and 100. Parts beyond the target are cut off.
PixelBox Camera::ViewportBox() const {
    const Vector2 whole = TargetSize();
    const auto edge = [](float fraction, float side) {
        return fraction > 0 ? RoundToInt(std::min(fraction, 1.0f) * side) : 0;
    };
    const int x = edge(viewport.XMin(), whole.x);
    const int y = edge(viewport.YMin(), whole.y);
    return {x, y, std::max(edge(viewport.XMax(), whole.x) - x, 0), std::max(edge(viewport.YMax(), whole.y) - y, 0)};
}

Rect Camera::PixelRect() const {
    const PixelBox box = ViewportBox();
    return Rect::FromPositionSize({box.x, box.y}, {box.width, box.height});
}

void Camera::SetPixelRect(const Rect& value) {
    // Kept as fractions, so the area scales with the target if that changes size.
    viewport = Rect::FromPositionSize(value.Min() / TargetSize(), value.Size() / TargetSize());
}

bool Camera::FillsTarget() const { return PixelRect().Size() == TargetSize(); }

float Camera::Aspect() const {
    if (fixedAspect > 0) return fixedAspect;
    const Rect pixels = PixelRect();
    // An empty area counts as square, which avoids a division by zero.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// For size 5 and 720 pixels the matrix entry is 0.2, giving 2 / 144, about 0.0139 units. `abs`
// allows for a projection that is upside down.
float Camera::UnitsPerPixel() const { return 2 / std::abs(Projection()[1][1] * std::max(PixelRect().height, 1.0f)); }

Matrix4 Camera::Projection() const {
    if (fixedProjection) return *fixedProjection;
    const float halfWidth = size * Aspect();
    return Ortho(-halfWidth, halfWidth, -size, size, nearClip, farClip);
}

Matrix4 Camera::WorldToCamera() const {
    if (fixedWorldToCamera) return *fixedWorldToCamera;
    // Moves the camera to the origin first, then undoes its rotation.
    return RotationMatrix(Inverse(transform().Rotation())) * TranslationMatrix(-transform().Position());
}

Vector3 Camera::Forward() const {
    const Matrix4 matrix = WorldToCamera();
    // The matrix is stored by columns, so this gathers its third row: the camera's z axis in world
    // space.
    return {matrix[0].z, matrix[1].z, matrix[2].z};
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector3 seen = MultiplyPoint(WorldToCamera(), point);
    // Maps -1..1 to 0..1, while z stays the depth before projection, as `ViewportToWorld` expects
    // it.
    return {Vector2(MultiplyPoint(Projection(), seen)) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    const Matrix4 projection = Projection();
    // Undoes scale and offset only, so x and y must not depend on depth. With size 5, viewport y
    // 0.75 becomes 0.5, then 0.5 / 0.2 = 2.5 units above the centre.
    const Vector2 seen =
        (Vector2(point) * 2.0f - 1.0f - Vector2(projection[3])) / Vector2(projection[0].x, projection[1].y);
    return MultiplyPoint(Inverse(WorldToCamera()), {seen, point.z});
}

Vector3 Camera::ScreenToViewport(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(Vector2(point) - pixels.Min()) / glm::max(pixels.Size(), 1.0f), point.z};
}

Vector3 Camera::ViewportToScreen(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

void Camera::SetReplacementShader(Ref<Shader> shader, std::string tag) {
    replacement = std::move(shader);
    replacementTag = std::move(tag);
}

}  // namespace Tavo
