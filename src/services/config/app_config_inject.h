#pragma once

#include "engine/inject/container.h"
#include "services/config/brand_config.h"

namespace Tavo::ToolKit {

/// Copies the container's brand configuration into `AppConfig`.
class OutdatedSystemInstaller : public IInitializable {
public:
    void Construct(Ref<IAppBrandConfig> config, Ref<IAppBrandConfigIos> configIos);
    void Initialize() override;

private:
    Ref<IAppBrandConfig> brandConfig;
    Ref<IAppBrandConfigIos> brandConfigIos;
};

/// Binds the brand's configuration.
class AppConfigInject {
public:
    explicit AppConfigInject(Container& container) : container(container) {}

    /// Needs an `IBrandHolder`. `AppConfig` is filled before any eager service of the default order is made.
    AppConfigInject& BindAppConfig();

private:
    Container& container;
};

namespace AppConfigInjectExtension {

inline AppConfigInject DiAppConfig(Container& container) { return AppConfigInject(container); }

}  // namespace AppConfigInjectExtension
}  // namespace Tavo::ToolKit
