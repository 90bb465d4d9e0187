#pragma once

#include <memory>
#include <string>

#include "services/keys/analytics_key.h"
#include "services/storage/rest/rest_request.h"

namespace Tavo::ToolKit {

class StorageService;

/// Where the object store is, and who the app is to it.
class StorageServiceClient : public RestClient {
public:
    /// The remote values that replace the configured address, account and token.
    static AnalyticsKey OVH_SERVER_URL_KEY();
    static AnalyticsKey OVH_SERVER_ACC_KEY();
    static AnalyticsKey ServerUseAuthentication();
    static AnalyticsKey ServerTokenKey();

    /// Takes account and token from remote configuration as it is now, else from `AppConfig`.
    static StorageServiceClient Create();
    StorageServiceClient(std::string url, std::string account, std::string authToken);

    std::unique_ptr<StorageService> GetBlobService() const;

    /// Worked out anew for every request. Empty while no address is configured.
    static std::string GetPrimaryEndpoint(const std::string& account);
    std::string PrimaryEndpoint() const { return GetPrimaryEndpoint(account); }

    /// Empty when requests carry none. It must never be logged, stored or shown.
    const std::string& AuthToken() const { return authToken; }
    const std::string& Account() const { return account; }
    /// Requests are not signed, so there is no key.
    ByteSpan Key() const { return {}; }

private:
    std::string account;
    std::string authToken;
};

}  // namespace Tavo::ToolKit
