#pragma once

#include <optional>

#include "engine/core/type.h"
#include "services/remote_config/remote_config_provider.h"
#include "services/remote_config/runtime_config.h"

namespace Tavo::ToolKit {

/// The provider over the engine's configuration service. It fetches once a run, and caches what is read in the
/// engine's preferences, so that a key which a later configuration lacks keeps its last value.
class EngineRemoteConfig : public IRemoteConfig, public Tracked {
public:
    static constexpr const char* EnginePrefsPrefix = "EngineConfig_";

    /// The attributes are two JSON objects that are sent with the fetch.
    explicit EngineRemoteConfig(Json userAttributes = {}, Json appAttributes = {});

    bool IsInitialized() const override { return providerState != ToolKit::ProviderState::Undefine; }
    ToolKit::ProviderState ProviderState() const override { return providerState; }
    ToolKit::Source Source() const override { return ToolKit::Source::EngineConfig; }
    void Update() override;

    RemoteValue<std::string> GetString(const AnalyticsKey& key, const std::string& defaultValue, bool cache) override;
    RemoteValue<int> GetInteger(const AnalyticsKey& key, int defaultValue, bool cache) override;
    RemoteValue<float> GetFloat(const AnalyticsKey& key, float defaultValue, bool cache) override;
    RemoteValue<bool> GetBool(const AnalyticsKey& key, bool defaultValue, bool cache) override;
    std::vector<std::string> GetKeys() override { return Config().GetKeys(); }

private:
    const IRuntimeConfig& Config();
    void OnFetchCompleted(ConfigOrigin origin, ConfigRequestStatus status);

    Json userAttributes;
    Json appAttributes;
    std::optional<EngineRuntimeConfig> config;
    ToolKit::ProviderState providerState = ToolKit::ProviderState::Undefine;
    bool alreadyCalled = false;
};

/// The attributes of a fetch that has nothing to tell.
struct DefaultAttributes {
    static void Describe(Type<DefaultAttributes>&) {}
};

/// Registers the provider; `RemoteConfigBootstrap::Configure` starts it afterwards.
namespace EngineRemoteConfigBootstrap {

/// The packaged text resource whose member "address" says where the configuration is published.
inline constexpr const char* SettingsResource = "Settings/RemoteConfigService";

void Register(Json userAttributes, Json appAttributes);

template <class TUser = DefaultAttributes, class TApp = DefaultAttributes>
void Configure(const TUser& userAttributes = {}, const TApp& appAttributes = {}) {
    Register(ToJson(userAttributes), ToJson(appAttributes));
}

}  // namespace EngineRemoteConfigBootstrap
}  // namespace Tavo::ToolKit
