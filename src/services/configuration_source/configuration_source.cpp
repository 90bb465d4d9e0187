/*
 * Looks a key up across a list of providers in stored order: the first that reports the key
 * answers, so an earlier provider hides later ones.
 */
#include "services/configuration_source/configuration_source.h"

#include "engine/core/format.h"

namespace Tavo::ToolKit {

const IConfigurationProvider* ConfigurationSource::ProviderOf(const AnalyticsKey& key) const {
    for (const auto& provider : providers)
        if (provider->HasValue(key)) return provider.Get();
    return nullptr;
}

Json ConfigurationSource::GetJson(const AnalyticsKey& key) const {
    if (const IConfigurationProvider* provider = ProviderOf(key)) return provider->GetJson(key);
    throw std::out_of_range(Format("Configuration key: {0} not found from config providers", key));
}

void InjectExtensions::BindConfigurationSource(Container& container) {
    // The providers are gathered when the factory runs, not when the binding is made.
    container.Bind<IConfigurationSource>().FromFactory(
        [](Container& from) { return New<ConfigurationSource>(from.ResolveAll<IConfigurationProvider>()); });
}

}  // namespace Tavo::ToolKit
