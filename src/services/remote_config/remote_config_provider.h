#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_info.h"
#include "services/keys/analytics_key.h"
#include "services/remote_config/safe_event.h"

namespace Tavo::ToolKit {

/// How a provider's fetch has ended, if it has.
enum class ProviderState { Undefine, Initialized, Broken };
TAVO_ENUM(ProviderState, Undefine, Initialized, Broken)

/// The providers, as bits. `NoSource` asks for any of them, and reports that none answered.
enum class Source { NoSource = 0, EngineRemoteSettings = 1, EngineConfig = 2, FirebaseRemoteConfig = 4 };
TAVO_ENUM(Source, NoSource, EngineRemoteSettings, EngineConfig, FirebaseRemoteConfig)

constexpr Source operator|(Source a, Source b) { return Source(int(a) | int(b)); }

/// A provider's answer; not `available` when it is only the caller's default.
template <class T>
struct RemoteValue {
    T value;
    bool available = false;

    bool operator==(const RemoteValue&) const = default;
};

/// One origin of remotely configured values. With `cache`, it may keep a value for runs in which the key is missing.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// The fetch has completed, well or badly.
    virtual bool IsInitialized() const = 0;
    virtual ToolKit::ProviderState ProviderState() const = 0;
    virtual ToolKit::Source Source() const = 0;
    /// Starts the fetch.
    virtual void Update() = 0;

    virtual RemoteValue<std::string> GetString(const AnalyticsKey& key, const std::string& defaultValue = "",
                                               bool cache = true) = 0;
    virtual RemoteValue<int> GetInteger(const AnalyticsKey& key, int defaultValue = 0, bool cache = true) = 0;
    virtual RemoteValue<float> GetFloat(const AnalyticsKey& key, float defaultValue = 0, bool cache = true) = 0;
    virtual RemoteValue<bool> GetBool(const AnalyticsKey& key, bool defaultValue = false, bool cache = true) = 0;
    virtual std::vector<std::string> GetKeys() = 0;

    /// Raised when the fetch has completed.
    SafeEvent<IRemoteConfig&> Updated;
};

/// The registry of providers, one for each source.
namespace RemoteConfigServiceLocator {

void Register(const Ref<IRemoteConfig>& client);
/// In the order of registration. Throws when there is none.
std::vector<Ref<IRemoteConfig>> All();

}  // namespace RemoteConfigServiceLocator
}  // namespace Tavo::ToolKit
