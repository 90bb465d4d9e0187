/*
 * Turns a screen point into physics hits and decides when a press has become a drag or a click.
 * GetHits produces the arguments that the Raise methods hand on to the events. They only view the
 * two hit buffers kept here, so the next GetHits overwrites what an earlier event carried.
 */
#include "interaction/input/base_game_input.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "interaction/helpers/platform_checker.h"
#include "interaction/input/raycast_utility.h"

namespace Tavo::ToolKit {
namespace {

std::optional<Vector3> MeetInputPlane(const Ray& ray) {
    if (ray.direction.z == 0) return std::nullopt;
    return ray.PointAt(-ray.origin.z / ray.direction.z);
}

}  // namespace

BaseGameInput::BaseGameInput(const InputData& data)
    : settings(data),
      results(static_cast<std::size_t>(data.ResultsCount)),
      results2D(static_cast<std::size_t>(data.Results2dCount)) {
    Application::FocusChanged.Subscribe(this, [this](bool) { ResetTouch(); });
}

void BaseGameInput::UpdateData(const InputData& data) {
    settings = data;
    // Settings without a camera leave the cached one in use.
    if (data.Camera) cashedCamera = data.Camera;
}

void BaseGameInput::Dispose() { Application::FocusChanged.Unsubscribe(this); }

bool BaseGameInput::IsUiTouch() { return IsAnyPointerOverUI(); }

void BaseGameInput::HandleBackButtonDown() {
    if (PlatformChecker::IsAndroidPlatform()) OnBackButtonDown();
}

InputEventArgs BaseGameInput::GetHits(Vector2 point) {
    const Ref<Camera> camera = GetCamera();
    if (!camera) {
        // Clears the hits of the last cast, which would otherwise be reported again.
        std::ranges::fill(results, RayHit3D());
        std::ranges::fill(results2D, RayHit2D());
        return {results, results2D};
    }
    const Ray ray = camera->ScreenPointToRay(point);
    Casts::Cast3D(ray, results);
    Casts::Cast2D({ray.origin, ray.direction}, results2D);
    return {results, results2D, ray};
}

void BaseGameInput::RaiseDrag(float distance, const InputEventArgs& hits) {
    OnDrag(*this, {distance, hits.Hit, hits.Hit2D, hits.Ray});
}

void BaseGameInput::RaiseClickIfQuick(float pressTime, const InputEventArgs& hits) {
    if (Time::Now() - pressTime < settings.ClickDelay) OnClick(*this, hits);
}

bool BaseGameInput::IsDrag(const Ray& currentRay, const Ray& cachedRay, float& distance) const {
    const std::optional<Vector3> current = MeetInputPlane(currentRay);
    const std::optional<Vector3> cached = MeetInputPlane(cachedRay);
    // If either ray misses the plane, this counts as no movement.
    distance = current && cached ? Distance(*current, *cached) : 0;
    return distance >= settings.MinDragDistance;
}

Ref<Camera> BaseGameInput::GetCamera() {
    if (!cashedCamera) cashedCamera = settings.Camera ? settings.Camera : Camera::Main();
    return cashedCamera;
}

}  // namespace Tavo::ToolKit
