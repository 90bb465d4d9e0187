#pragma once

#include <memory>
#include <optional>

#include "engine/net/bundle_request.h"
#include "services/storage/storage_service_client.h"

namespace Tavo::ToolKit {

/// A request to the object store.
class StorageRequest : public RestRequest {
public:
    using RestRequest::RestRequest;

    /// Adds the client's token, if it has one.
    void AuthorizeRequest(const StorageServiceClient& client);
};

/// Builds authorised, unsent requests. Where the store has no address, or the path could lead out of it or change the
/// address's meaning, the request is a refused one: it fails with status 0 and sends nothing.
namespace Auth {

using Query = std::optional<TextMap>;

std::string RequestUrl(const StorageServiceClient& client, const Query& queryParams, const std::string& resourcePath);
/// False for a ".." segment, "?", "#" and control characters.
bool IsSafePath(std::string_view resourcePath);

std::shared_ptr<StorageRequest> CreateAuthorizedStorageRequest(const StorageServiceClient& client, Method method,
                                                               const std::string& resourcePath,
                                                               const Query& queryParams = {});
std::shared_ptr<StorageRequest> GetAuthorizedStorageRequest(const StorageServiceClient& client,
                                                            const std::string& resourcePath,
                                                            const Query& queryParams = {});
/// Pictures and sounds are fetched like any other object; their readers decode them.
inline constexpr auto& GetAuthorizedStorageRequestTexture = GetAuthorizedStorageRequest;
inline constexpr auto& GetAuthorizedStorageRequestAudioClip = GetAuthorizedStorageRequest;

std::shared_ptr<StorageRequest> GetAuthorizedStorageRequestAssetBundle(const StorageServiceClient& client,
                                                                       const std::string& resourcePath,
                                                                       BundleRequest::Options options = {},
                                                                       const Query& queryParams = {});

}  // namespace Auth
}  // namespace Tavo::ToolKit
