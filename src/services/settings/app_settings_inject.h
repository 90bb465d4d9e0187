#pragma once

namespace Tavo {
class Container;
}

namespace Tavo::ToolKit {

/// Binds the settings records.
class AppSettingsInject {
public:
    explicit AppSettingsInject(Container& container) : container(container) {}

    /// `PrjSettings` and `IBrandHolder`.
    AppSettingsInject& BindPrjSettings();
    AppSettingsInject& BindAppSettings();
    /// `SceneSettings` and `AppSceneManager`.
    AppSettingsInject& BindAppScene();

private:
    Container& container;
};

namespace AppSettingsInjectExtension {

inline AppSettingsInject DiAppSettings(Container& container) { return AppSettingsInject(container); }

}  // namespace AppSettingsInjectExtension
}  // namespace Tavo::ToolKit
