/*
 * Answers typed reads from the engine's configuration service, then from values kept in
 * EnginePrefs, then from the caller's default. The four getters share one template, which picks
 * the cache overloads by value type and reports whether anything but the default was found. The
 * bootstrap registers an instance; Update subscribes and starts the fetch, and OnFetchCompleted
 * records the result and raises Updated, from which RemoteConfig learns that the provider has
 * finished.
 */
#include "services/remote_config/engine_remote_config.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/platform/engine_prefs.h"
#include "services/remote_config/remote_keys.h"

namespace Tavo::ToolKit {
namespace {

const ILog& Log() {
    static const ILog& log = LogFactory::CreateFor<EngineRemoteConfig>("TK/Remote");
    return log;
}

std::string ReadCache(const std::string& key, const std::string& fallback) {
    return EnginePrefs::GetString(key, fallback);
}
int ReadCache(const std::string& key, int fallback) { return EnginePrefs::GetInt(key, fallback); }
float ReadCache(const std::string& key, float fallback) { return EnginePrefs::GetFloat(key, fallback); }
// Flags are stored as the integers 1 and 0, and anything but 1 reads as false, so the bool
// overload of WriteCache must keep to the same form.
bool ReadCache(const std::string& key, bool fallback) { return EnginePrefs::GetInt(key, fallback) == 1; }

void WriteCache(const std::string& key, const std::string& value) { EnginePrefs::SetString(key, value); }
void WriteCache(const std::string& key, int value) { EnginePrefs::SetInt(key, value); }
void WriteCache(const std::string& key, float value) { EnginePrefs::SetFloat(key, value); }
void WriteCache(const std::string& key, bool value) { EnginePrefs::SetInt(key, value ? 1 : 0); }

// For a secret key the value and the default are replaced before formatting, while the key itself
// is still logged. The numbers in the pattern are argument positions: the origin is passed last,
// as {3}, but printed first.
template <class T>
void LogRead(const char* origin, const std::string& key, const T& value, const T& defaultValue) {
    constexpr const char* Line = "Source: {3}, key: '{0}', value: '{1}', default: '{2}'";
    if (RemoteSecrets::IsSecret(key))
        Log().Debug(Line, key, RemoteSecrets::Placeholder, RemoteSecrets::Placeholder, origin);
    else
        Log().Debug(Line, key, value, defaultValue, origin);
}

// Feeds each result into the next read as its fallback. With default 5, cached 7 and remote 9 the
// answer is 9, and with `cache` on 9 is stored; without the remote key it is 7; with neither it is
// 5 and not available, so RemoteConfig asks the next provider.
template <class T, class RemoteRead>
RemoteValue<T> ResultAndKeyAvailability(const IRuntimeConfig& config, RemoteRead read, const AnalyticsKey& key,
                                        const T& defaultValue, bool cache) {
    // The helper adds an underscore of its own, so the key text "a_b" is cached as
    // "EngineConfig__a_b". A change to the prefix or the join would lose touch with values stored
    // by earlier runs.
    const RemoteKeyPair keys =
        AnalyticsKeyExtensions::RemoteAndCacheKeysWithoutStore(key, EngineRemoteConfig::EnginePrefsPrefix);
    const bool isSecret = RemoteSecrets::IsSecret(keys.remoteKey);
    // This comes before the HasKey check below, so a copy of a secret that was stored earlier is
    // not returned either.
    if (isSecret) EnginePrefs::DeleteKey(keys.cacheKey);

    const bool inRemote = config.HasKey(keys.remoteKey);
    const bool inCache = EnginePrefs::HasKey(keys.cacheKey);
    T value = inCache ? ReadCache(keys.cacheKey, defaultValue) : defaultValue;
    if (inRemote) {
        value = (config.*read)(keys.remoteKey, value);
        // Turning `cache` off prevents only this write; a value that is already stored is still
        // read above.
        if (cache && !isSecret) WriteCache(keys.cacheKey, value);
    }
    LogRead(inRemote ? "Remote" : inCache ? "Cache" : "Default", keys.remoteKey, value, defaultValue);
    return {value, inRemote || inCache};
}

const char* Describe(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Default: return "No settings loaded this session; using default values.";
        case ConfigOrigin::Cached:
            return "No settings loaded this session; using cached values from a previous session.";
        case ConfigOrigin::Remote: return "New settings loaded this session; update values accordingly.";
    }
    throw std::out_of_range("Unknown origin of the configuration");
}

}  // namespace

EngineRemoteConfig::EngineRemoteConfig(Json userAttributes, Json appAttributes)
    : userAttributes(std::move(userAttributes)), appAttributes(std::move(appAttributes)) {}

void EngineRemoteConfig::Update() {
    if (std::exchange(alreadyCalled, true)) return;
    // Subscribing comes first, so that a fetch which completes within the call is still heard.
    RemoteConfigService::FetchCompleted.Subscribe(this, &EngineRemoteConfig::OnFetchCompleted);
    RemoteConfigService::Fetch(userAttributes, appAttributes);
}

void EngineRemoteConfig::OnFetchCompleted(ConfigOrigin origin, ConfigRequestStatus status) {
    RemoteConfigService::FetchCompleted.Unsubscribe(this);
    try {
        Log().Debug("Provider status {0}", status);
        // The state must be set before Updated is raised, because RemoteConfig reads it in its
        // handler to decide whether initialization is over. Any status but Success counts as
        // Broken.
        providerState = status == ConfigRequestStatus::Success ? ToolKit::ProviderState::Initialized
                                                               : ToolKit::ProviderState::Broken;
        Log().Debug("Provider contains\n{0} keys", GetKeys().size());
        Log().Debug(Describe(origin));
        Updated.SafeInvoke(Log(), *this);
    } catch (const std::exception& exception) {
        Log().Error(exception);
    }
}

// Until the service has a configuration, the shared null one answers and nothing is stored, so a
// later call can still find the real one. The wrapper is then built once and reused.
const IRuntimeConfig& EngineRemoteConfig::Config() {
    if (!RemoteConfigService::Config()) return NullRuntimeConfig::Instance();
    if (!config) config.emplace(RemoteConfigService::Config());
    return *config;
}

RemoteValue<std::string> EngineRemoteConfig::GetString(const AnalyticsKey& key, const std::string& defaultValue,
                                                       bool cache) {
    return ResultAndKeyAvailability(Config(), &IRuntimeConfig::GetString, key, defaultValue, cache);
}

RemoteValue<int> EngineRemoteConfig::GetInteger(const AnalyticsKey& key, int defaultValue, bool cache) {
    return ResultAndKeyAvailability(Config(), &IRuntimeConfig::GetInt, key, defaultValue, cache);
}

RemoteValue<float> EngineRemoteConfig::GetFloat(const AnalyticsKey& key, float defaultValue, bool cache) {
    return ResultAndKeyAvailability(Config(), &IRuntimeConfig::GetFloat, key, defaultValue, cache);
}

RemoteValue<bool> EngineRemoteConfig::GetBool(const AnalyticsKey& key, bool defaultValue, bool cache) {
    return ResultAndKeyAvailability(Config(), &IRuntimeConfig::GetBool, key, defaultValue, cache);
}

void EngineRemoteConfigBootstrap::Register(Json userAttributes, Json appAttributes) {
    const auto settings = Resources::Load<TextAsset>(SettingsResource);
    // An address that is already set wins over the packaged one. This is settled before the
    // provider is registered, and so before its fetch can start.
    if (settings && RemoteConfigService::Address().empty())
        RemoteConfigService::SetAddress(Json::Parse(settings->Text()).At("address").AsText());
    RemoteConfigServiceLocator::Register(New<EngineRemoteConfig>(std::move(userAttributes), std::move(appAttributes)));
}

}  // namespace Tavo::ToolKit
