/*
 * Turns an AnalyticsKey into the texts under which a remote value and its cached copy are found,
 * offers typed reads through RemoteConfig, and tells which keys are secret. EngineRemoteConfig
 * builds its key pairs here and asks IsSecret before it caches or logs a value.
 */
#include "services/remote_config/remote_keys.h"

#include "services/remote_config/remote_config.h"

namespace Tavo::ToolKit {
namespace AnalyticsKeyExtensions {

bool AsRemoteBool(const AnalyticsKey& self, bool orElse) { return RemoteConfig::GetBool(self, orElse); }
int AsRemoteInteger(const AnalyticsKey& self, int orElse) { return RemoteConfig::GetInteger(self, orElse); }
float AsRemoteFloat(const AnalyticsKey& self, float orElse) { return RemoteConfig::GetFloat(self, orElse); }
std::string AsRemoteString(const AnalyticsKey& self, const std::string& orElse) {
    return RemoteConfig::GetString(self, orElse);
}

// The key text is built once and used for both names, so the two agree: text "a_b" with prefix "P"
// gives "a_b" and "P_a_b".
RemoteKeyPair RemoteAndCacheKeys(FunctionRef<std::string()> key, std::string_view cachePrefix) {
    const std::string text = key();
    return {text, std::string(cachePrefix) + "_" + text};
}

RemoteKeyPair RemoteAndCacheKeysWithStore(const AnalyticsKey& key, std::string_view cachePrefix) {
    return RemoteAndCacheKeys([&] { return AnalyticsKey::Create(key); }, cachePrefix);
}

RemoteKeyPair RemoteAndCacheKeysWithoutStore(const AnalyticsKey& key, std::string_view cachePrefix) {
    return RemoteAndCacheKeys([&] { return AnalyticsKey::CreateFirebase(key); }, cachePrefix);
}

}  // namespace AnalyticsKeyExtensions

AnalyticsKey RemoteSecrets::StorageTokenKey() { return VrkAnalyticsKey("ss", "ovhToken").SetStore(); }

// Matches anywhere in the text, so a key with more before or after the token's topic and action
// still counts as secret. Both parts are dereferenced, so the token key must have them.
bool RemoteSecrets::IsSecret(std::string_view keyText) {
    const AnalyticsKey token = StorageTokenKey();
    return keyText.find(*token.Topic() + "_" + *token.Action()) != std::string_view::npos;
}

}  // namespace Tavo::ToolKit
