/*
 * Keeps one close callback at a time and hands it back through RateAppClosedHandler. TryShowRate
 * does so before it returns, while ForceShow leaves it waiting for the handler to be called.
 */
#include "app_flow/managers/rate_app_manager.h"

#include <utility>

#include "engine/scene/layer_names.h"
#include "engine/scene/search.h"
#include "foundation/screen/adaptive_ui_container.h"

namespace Tavo::Plimsy {

RateAppManager::RateAppManager(Ref<IBannerCameraManager> cameraManager)
    : BannerLayer(Layers::Named(BannerCameraManager::BannerLayer)), cameraManager(std::move(cameraManager)) {}

void RateAppManager::ForceShow(Action closeCallback) {
    onCloseCallback = std::move(closeCallback);
    // The container is searched for until found, then reused. Without one the camera is left
    // alone, but the callback is still kept.
    if (!uiContainer) uiContainer = FindComponent<AdaptiveUIContainer>();
    if (uiContainer) cameraManager->UpdateCameraSettings();
}

bool RateAppManager::TryShowRate(Action closeCallback) {
    onCloseCallback = std::move(closeCallback);
    RateAppClosedHandler();
    return false;
}

void RateAppManager::RateAppClosedHandler() {
    // Emptying the field first makes the callback run once, and lets it store a new one by asking
    // again.
    if (const Action callback = std::exchange(onCloseCallback, {})) callback();
}

}  // namespace Tavo::Plimsy
