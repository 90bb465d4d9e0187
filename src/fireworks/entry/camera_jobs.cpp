/*
 * Drives the main camera through moves and zooms, one step per Update. A request records the
 * camera's present framing as the start and works out an end; Update then adds a fixed step to the
 * progress and blends the two along an eased curve. Both jobs look up the main camera once, when
 * they are made, and leave the view alone without one.
 */
#include "fireworks/entry/camera_jobs.h"

#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "fireworks/tools/static_parameters.h"
#include "scenario/focus_camera/super_cam2.h"

namespace Tavo::Plimsy {

CameraColliderFocusJob::CameraColliderFocusJob() : camera(Camera::Main()) {
    if (camera) target.size = camera->OrthographicSize();
}

void CameraColliderFocusJob::CameraFocus(const Ref<BoxCollider>& focusPattern, float moveSpeed) {
    speed = moveSpeed;
    if (camera) start = {camera->transform().Position(), camera->OrthographicSize()};
    target = start;
    if (focusPattern) {
        const Vector2 center = focusPattern->transform().Position() + focusPattern->center;
        // The box's z is dropped, as the camera keeps its own depth. The size is half the height,
        // so a box 10 high gives 5.
        target = {{center, start.position.z}, focusPattern->size.y / 2};
    }
    Play();
}

void CameraColliderFocusJob::Play() {
    active = true;
    Process = 0;
}

void CameraColliderFocusJob::Update() {
    constexpr float ProcessToPlay = 0.2f;
    if (!active) return;
    // Counts on even without a camera, so that Process still passes 1.
    Process += speed;
    if (!camera || speed <= 0) return;
    if (Process > 1) {
        active = false;
        return;
    }
    // Emptied before the call, so an action may set its successor without losing it.
    if (Process > ProcessToPlay && LocalFinishAction) std::exchange(LocalFinishAction, nullptr)();
    const float t = animationCurve.Evaluate(Process);
    camera->SetOrthographicSize(Lerp(start.size, target.size, t));
    camera->transform().SetPosition(Lerp(start.position, target.position, t));
}

CameraJob::CameraJob() : camera(Camera::Main()) {}

void CameraJob::CameraMoveAway(std::vector<Ref<SceneObject>> focusObjects) {
    if (!camera) return;
    const auto focusCamera = ToolKit::SuperCam2::instance();
    focusCamera->objectsForFocus = std::move(focusObjects);
    focusCamera->PrepareDataForFly();
    startCameraSize = camera->OrthographicSize();
    targetCameraSize = focusCamera->TargetCameraSize();
    position = 0;
    active = true;
}

void CameraJob::Update() {
    if (!active || !camera) return;
    position += FireworksStaticParameters::CameraSpeedAway;
    active = position <= 1;
    if (active) camera->SetOrthographicSize(Lerp(startCameraSize, targetCameraSize, animationCurve.Evaluate(position)));
}

}  // namespace Tavo::Plimsy
