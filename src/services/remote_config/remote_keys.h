#pragma once

#include <string>
#include <string_view>

#include "engine/core/function_ref.h"
#include "services/keys/analytics_key.h"

namespace Tavo::ToolKit {

/// The texts under which a value is known remotely and in the local cache.
struct RemoteKeyPair {
    std::string remoteKey;
    std::string cacheKey;
};

namespace AnalyticsKeyExtensions {

/// The key's remote value, from any source and with the cache on.
bool AsRemoteBool(const AnalyticsKey& self, bool orElse = false);
int AsRemoteInteger(const AnalyticsKey& self, int orElse = 0);
float AsRemoteFloat(const AnalyticsKey& self, float orElse = 0);
std::string AsRemoteString(const AnalyticsKey& self, const std::string& orElse = "");

RemoteKeyPair RemoteAndCacheKeys(FunctionRef<std::string()> key, std::string_view cachePrefix);
RemoteKeyPair RemoteAndCacheKeysWithStore(const AnalyticsKey& key, std::string_view cachePrefix);
RemoteKeyPair RemoteAndCacheKeysWithoutStore(const AnalyticsKey& key, std::string_view cachePrefix);

}  // namespace AnalyticsKeyExtensions

/// The remote values that must never be logged, cached, shown or attached to a report.
namespace RemoteSecrets {

/// What is printed in a secret's place.
inline constexpr const char* Placeholder = "(secret)";

/// The key of the object storage's access token.
AnalyticsKey StorageTokenKey();
/// Knows the key's text with or without store, mode or cache prefix.
bool IsSecret(std::string_view keyText);

}  // namespace RemoteSecrets
}  // namespace Tavo::ToolKit
