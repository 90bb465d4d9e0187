/*
 * Copies the main camera's view to the overlay camera and moves objects to the banner layer. The
 * copy is a snapshot: it is taken when UpdateCameraSettings is called, for instance by a
 * BannerCameraObject being enabled, and does not follow later changes of the main camera.
 */
#include "app_flow/managers/banner_camera_manager.h"

#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "engine/scene/layer_names.h"

namespace Tavo::Plimsy {

constexpr float OverlayDepth = 1000;

void BannerCameraManager::Describe(Type<BannerCameraManager>& type) {
    type.Field("bannerCamera", &BannerCameraManager::bannerCamera);
}

void BannerCameraManager::WhenEnabled() {
    // A camera set through the described field is kept; the lookup only fills a gap.
    if (!bannerCamera) bannerCamera = GetComponent<Camera>();
}

const Ref<Camera>& BannerCameraManager::MainCamera() {
    // The result is cached, but a search that finds nothing leaves the field empty and is repeated
    // at the next call.
    if (!mainCamera) mainCamera = Camera::Main();
    return mainCamera;
}

void BannerCameraManager::UpdateCameraSettings() {
    const Ref<Camera>& main = MainCamera();
    // Without a main camera the overlay keeps its previous settings, depth included.
    if (!main) return;
    bannerCamera->transform().SetPosition(main->transform().Position());
    bannerCamera->SetDepth(OverlayDepth);
    bannerCamera->SetAspect(main->Aspect());
    bannerCamera->SetOrthographicSize(main->OrthographicSize());
}

void BannerCameraManager::SetLayerForSceneObject(SceneObject& target) {
    // The name resolves through the layer that RegisterManagers defines, so that has to run first.
    const int layer = Layers::Named(BannerLayer);
    for (const Ref<Transform>& each : target.GetComponentsInChildren<Transform>(true))
        each->sceneObject().SetLayer(layer);
}

void BannerCameraObject::Describe(Type<BannerCameraObject>& type) { type.Inject(&BannerCameraObject::Construct); }

void BannerCameraObject::WhenEnabled() {
    // Does nothing if the object is enabled before Construct has supplied the manager.
    if (cameraManager) cameraManager->UpdateCameraSettings();
}

}  // namespace Tavo::Plimsy
