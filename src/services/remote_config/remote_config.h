#pragma once

#include <optional>

#include "services/remote_config/remote_config_provider.h"

namespace Tavo::ToolKit {

/// Remotely configured values. A read asks the providers that have fetched successfully, in order, and answers its
/// default when none knows the key, as is the case until they are started. Main thread only.
namespace RemoteConfig {

/// Starts the registered providers. Throws when there is none.
void Initialize();

/// Whether `Initialize` has started any provider.
bool IsStarted();
/// True from the moment when the first provider in order has succeeded, or all have failed.
bool IsInitialized();
/// Raised once, at that moment.
inline SafeEvent<> Initialized;
/// Raised for every provider that completes its fetch.
inline SafeEvent<Source> ClientInitialized;

bool GetBool(const AnalyticsKey& key, bool defaultValue = false, bool cache = true,
             Source targetSource = Source::NoSource);
int GetInteger(const AnalyticsKey& key, int defaultValue = 0, bool cache = true,
               Source targetSource = Source::NoSource);
float GetFloat(const AnalyticsKey& key, float defaultValue = 1, bool cache = true,
               Source targetSource = Source::NoSource);
std::string GetString(const AnalyticsKey& key, const std::string& defaultValue = "", bool cache = true,
                      Source targetSource = Source::NoSource);

/// The same, and `source` tells who answered.
bool GetBool(const AnalyticsKey& key, Source& source, bool defaultValue = false, bool cache = true,
             Source targetSource = Source::NoSource);
int GetInteger(const AnalyticsKey& key, Source& source, int defaultValue = 0, bool cache = true,
               Source targetSource = Source::NoSource);
float GetFloat(const AnalyticsKey& key, Source& source, float defaultValue = 1, bool cache = true,
               Source targetSource = Source::NoSource);
std::string GetString(const AnalyticsKey& key, Source& source, const std::string& defaultValue = "", bool cache = true,
                      Source targetSource = Source::NoSource);

/// The keys that a provider knows; none when it has not been started.
std::optional<std::vector<std::string>> GetKeys(Source source);
/// Whether the first provider among these bits has completed its fetch.
bool IsClientAvailableBy(Source clientSource);

}  // namespace RemoteConfig

namespace RemoteConfigBootstrap {

inline void Configure() { RemoteConfig::Initialize(); }

}  // namespace RemoteConfigBootstrap
}  // namespace Tavo::ToolKit
