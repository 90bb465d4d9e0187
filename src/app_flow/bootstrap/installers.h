#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/inject/contexts.h"

namespace Tavo::Plimsy {

/// Binds the toolkit's services: dispatcher, brand, settings records, app state, screen effects and configuration.
class ToolKitInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// Binds everything of the product that lasts for the whole run, and with `Bootstrapper` starts it.
class ProjectInstaller : public Installer {
public:
    static void Describe(Type<ProjectInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<SceneObject> fadingManagerTemplate;
    Ref<SceneObject> bannerCameraTemplate;
};

/// Gives its scene drawing settings of its own.
class DrawingSettingsInstaller : public Installer {
public:
    static void Describe(Type<DrawingSettingsInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    /// Carries a `ContourAnalyzisSettings`.
    Ref<SceneObject> casTemplate;
};

/// The installer of the logo's scene.
class LogoSceneInstaller : public DrawingSettingsInstaller {};

/// The installer of the scene "Game".
class GameSceneInstaller : public DrawingSettingsInstaller {};

}  // namespace Tavo::Plimsy
