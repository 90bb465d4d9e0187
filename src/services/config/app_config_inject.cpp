/*
 * Connects the container to the global AppConfig: two factories build the configuration for the
 * brand that IBrandHolder reports, and an eager installer hands the results over.
 */
#include "services/config/app_config_inject.h"

#include "services/config/app_config.h"

namespace Tavo::ToolKit {

void OutdatedSystemInstaller::Construct(Ref<IAppBrandConfig> config, Ref<IAppBrandConfigIos> configIos) {
    brandConfig = std::move(config);
    brandConfigIos = std::move(configIos);
    // Fills AppConfig as soon as the dependencies arrive, without waiting for the container to
    // call Initialize.
    Initialize();
}

// Passes copies of the references and keeps its own, so a repeated call sets the same pair again.
void OutdatedSystemInstaller::Initialize() { AppConfig::Init(brandConfig, brandConfigIos); }

AppConfigInject& AppConfigInject::BindAppConfig() {
    container.Bind<IAppBrandConfig>().FromFactory(
        [](Container& from) { return AppBrandConfigFactory(from.Resolve<IBrandHolder>()).Create(); });
    container.Bind<IAppBrandConfigIos>().FromFactory(
        [](Container& from) { return AppBrandConfigIosFactory(from.Resolve<IBrandHolder>()).Create(); });
    container.Bind<OutdatedSystemInstaller>().As<IInitializable>().Eager().ExecutionOrder(-10);
    return *this;
}

}  // namespace Tavo::ToolKit
