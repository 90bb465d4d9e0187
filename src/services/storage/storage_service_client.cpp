/*
 * Settles where the object store is and which account and token the app uses with it. `Create`
 * prefers the remote values and falls back to `AppConfig`, then builds the endpoint from the
 * account it settled on.
 */
#include "services/storage/storage_service_client.h"

#include "engine/net/url.h"
#include "foundation/text/string_extensions.h"
#include "services/config/app_config.h"
#include "services/remote_config/remote_config.h"
#include "services/remote_config/remote_keys.h"
#include "services/storage/storage_service.h"

namespace Tavo::ToolKit {

using StringExtensions::Or;

AnalyticsKey StorageServiceClient::OVH_SERVER_URL_KEY() { return VrkAnalyticsKey("ss", "ovhUrl").SetStore(); }
AnalyticsKey StorageServiceClient::OVH_SERVER_ACC_KEY() { return VrkAnalyticsKey("ss", "ovhAcc").SetStore(); }
AnalyticsKey StorageServiceClient::ServerUseAuthentication() { return VrkAnalyticsKey("ss", "ovhUseToken").SetStore(); }
AnalyticsKey StorageServiceClient::ServerTokenKey() { return RemoteSecrets::StorageTokenKey(); }

StorageServiceClient StorageServiceClient::Create() {
    std::string account = RemoteConfig::GetString(OVH_SERVER_ACC_KEY());
    if (account.empty()) account = AppConfig::OVHStorageAccount();
    std::string token;
    // While this switch is off the token stays empty, even when one is configured.
    if (RemoteConfig::GetBool(ServerUseAuthentication()))
        token = Or(RemoteConfig::GetString(ServerTokenKey(), "", false), AppConfig::OvhStorageToken);
    return {GetPrimaryEndpoint(account), account, token};
}

StorageServiceClient::StorageServiceClient(std::string url, std::string account, std::string authToken)
    : RestClient(std::move(url)), account(std::move(account)), authToken(std::move(authToken)) {
    // Needs `this->`, since the parameter of the same name has already been moved from. An empty
    // account is only logged; the client is still built.
    if (this->account.empty()) EngineLog::Error("No account!!!");
}

std::unique_ptr<StorageService> StorageServiceClient::GetBlobService() const {
    return std::make_unique<StorageService>(*this);
}

std::string StorageServiceClient::GetPrimaryEndpoint(const std::string& account) {
    // The base is joined as it stands, so it must bring its own closing slash: "B/" with account
    // "acc" and container "c" gives "B/AUTH_acc/c".
    const std::string base = Or(RemoteConfig::GetString(OVH_SERVER_URL_KEY()), AppConfig::OVHStorageUrl);
    return base.empty() ? "" : base + "AUTH_" + Url::Escape(account) + "/" + AppConfig::OVHContainer;
}

}  // namespace Tavo::ToolKit
