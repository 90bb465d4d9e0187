#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Tavo {
class Camera;
}

namespace Tavo::Plimsy {

/// Keeps the overlay camera, which draws the banner layer above all else.
class IBannerCameraManager {
public:
    virtual ~IBannerCameraManager() = default;

    /// Gives the overlay camera the main camera's view, if there is one.
    virtual void UpdateCameraSettings() = 0;
    /// Puts the object and all below it on the banner layer.
    virtual void SetLayerForSceneObject(SceneObject& target) = 0;
    virtual Ref<Camera> GetCamera() const = 0;
};

/// The overlay camera's component.
class BannerCameraManager : public Component, public IBannerCameraManager {
public:
    static constexpr std::string_view BannerLayer = "Banner";
    /// As the content's objects and culling masks have it.
    static constexpr int BannerLayerNumber = 8;

    static void Describe(Type<BannerCameraManager>& type);

    void UpdateCameraSettings() override;
    void SetLayerForSceneObject(SceneObject& target) override;
    Ref<Camera> GetCamera() const override { return bannerCamera; }

private:
    void WhenEnabled() override;

    const Ref<Camera>& MainCamera();

    /// The camera on this object, unless the template gives another.
    Ref<Camera> bannerCamera;
    Ref<Camera> mainCamera;
};

/// Aligns the overlay camera whenever its object appears.
class BannerCameraObject : public Component {
public:
    static void Describe(Type<BannerCameraObject>& type);

    void Construct(Ref<IBannerCameraManager> manager) { cameraManager = std::move(manager); }

private:
    void WhenEnabled() override;

    Ref<IBannerCameraManager> cameraManager;
};

}  // namespace Tavo::Plimsy
