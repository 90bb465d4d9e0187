#pragma once

#include "app_flow/common/toolkit.h"
#include "app_flow/managers/banner_camera_manager.h"
#include "engine/core/event.h"

namespace Tavo::ToolKit {
class AdaptiveUIContainer;
}

namespace Tavo::Plimsy {

/// Asked at the end of each game whether a rating request is due.
class IRateAppManager {
public:
    virtual ~IRateAppManager() = default;

    virtual void IncrementGameFinished() = 0;
    virtual void IncrementGameNotFinished() = 0;
    virtual void PrintSettings() = 0;
    virtual void ForceShow(Action closeCallback) = 0;
    /// Answers whether a request is shown. It calls back in either case.
    virtual bool TryShowRate(Action closeCallback) = 0;
};

/// Never asks a child for a rating.
class RateAppManager : public IRateAppManager {
public:
    explicit RateAppManager(Ref<IBannerCameraManager> cameraManager);

    void IncrementGameFinished() override {}
    void IncrementGameNotFinished() override {}
    void PrintSettings() override {}
    /// Readies the overlay camera, and keeps the callback for `RateAppClosedHandler`.
    void ForceShow(Action closeCallback) override;
    bool TryShowRate(Action closeCallback) override;
    void RateAppClosedHandler();

    const int BannerLayer;

private:
    Ref<IBannerCameraManager> cameraManager;
    Ref<AdaptiveUIContainer> uiContainer;
    Action onCloseCallback;
};

}  // namespace Tavo::Plimsy
