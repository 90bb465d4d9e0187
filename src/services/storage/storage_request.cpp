/*
 * Builds requests to the object store, ready to send. The public builders lead to one template,
 * which forms the address, refuses what must not be sent, wraps the web request and adds the
 * client's token. Problems found on the way do not surface as a null pointer: the request comes
 * back refused, and its reader reports the failure through the usual callback. Sending is left to
 * the caller.
 */
#include "services/storage/storage_request.h"

#include <algorithm>

#include "engine/net/url.h"

namespace Tavo::ToolKit {
namespace {

// Detail is whatever the web request's constructor takes after the address: the verb's name for a
// plain request, the options for a bundle.
template <class Request, class Detail>
std::shared_ptr<StorageRequest> Build(const StorageServiceClient& client, const std::string& resourcePath,
                                      const Auth::Query& queryParams, Detail detail) {
    auto webRequest = std::make_shared<Request>(Auth::RequestUrl(client, queryParams, resourcePath), std::move(detail));
    // Refusing marks the request and does not leave the function, so the remaining steps still run
    // and the caller gets an object it can send and read like any other.
    if (client.PrimaryEndpoint().empty()) webRequest->Refuse("The object storage has no address");
    if (!Auth::IsSafePath(resourcePath)) webRequest->Refuse("The object's path is not allowed");
    auto request = std::make_shared<StorageRequest>(std::move(webRequest));
    request->AuthorizeRequest(client);
    return request;
}

}  // namespace

void StorageRequest::AuthorizeRequest(const StorageServiceClient& client) {
    // Without a token the header is left out altogether, and the request goes out unauthorised.
    if (client.AuthToken().empty()) return;
    try {
        Request().SetCredentialHeader("X-Auth-Token", client.AuthToken());
    } catch (const std::invalid_argument& error) {
        // A token that the header rejects turns into a refused request, so builders need not
        // handle this exception.
        Request().Refuse(error.what());
    }
}

std::string Auth::RequestUrl(const StorageServiceClient& client, const Query& queryParams,
                             const std::string& resourcePath) {
    // BuildQuery escapes nothing, so the path is escaped before it is joined. The query parameters
    // get no such step and must arrive ready for use in an address.
    return UrlHelper::BuildQuery(client.PrimaryEndpoint(), queryParams, {Url::Escape(resourcePath, "/")});
}

bool Auth::IsSafePath(std::string_view resourcePath) {
    // The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 names, do not turn
    // negative and count as control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '?' || c == '#'; };
    // Slashes are put around the path so that one search finds ".." at the start, in the middle
    // and at the end: "a/.." becomes "/a/../" and is rejected, while "a..b" holds no such segment
    // and passes.
    return std::ranges::none_of(resourcePath, isForbidden) &&
           ("/" + std::string(resourcePath) + "/").find("/../") == std::string::npos;
}

std::shared_ptr<StorageRequest> Auth::CreateAuthorizedStorageRequest(const StorageServiceClient& client, Method method,
                                                                     const std::string& resourcePath,
                                                                     const Query& queryParams) {
    return Build<WebRequest>(client, resourcePath, queryParams, EnumName(method));
}

std::shared_ptr<StorageRequest> Auth::GetAuthorizedStorageRequest(const StorageServiceClient& client,
                                                                  const std::string& resourcePath,
                                                                  const Query& queryParams) {
    return CreateAuthorizedStorageRequest(client, Method::GET, resourcePath, queryParams);
}

std::shared_ptr<StorageRequest> Auth::GetAuthorizedStorageRequestAssetBundle(const StorageServiceClient& client,
                                                                             const std::string& resourcePath,
                                                                             BundleRequest::Options options,
                                                                             const Query& queryParams) {
    return Build<BundleRequest>(client, resourcePath, queryParams, std::move(options));
}

}  // namespace Tavo::ToolKit
