/*
 * Declares the service that reads, uploads and deletes objects for one client. Operations that
 * take a callback return at once, and the outcome, good or bad, comes later through that callback.
 * The client supplies address and token whenever a request is built.
 */
#pragma once

#include "services/storage/storage_service_base.h"
#include "services/storage/storage_service_client.h"

namespace Tavo::ToolKit {

/// An object store that speaks the OpenStack Object Storage API, version 1.
class StorageService : public StorageServiceBase {
public:
    explicit StorageService(StorageServiceClient client) : client(std::move(client)) {}

    void GetTextBlob(RestCallback callback, const std::string& resourcePath) override;
    void GetImageBlob(RestDataCallback<Ref<Texture2D>> callback, const std::string& resourcePath) override;
    void GetAudioBlob(RestDataCallback<Ref<AudioClip>> callback, const std::string& resourcePath) override;
    void GetBlob(RestDataCallback<Bytes> callback, const std::string& resourcePath) override;
    // Returns an unsent request that the caller must send and read, or null if it was refused.
    std::shared_ptr<RestRequest> GetAssetBundleRequest(const std::string& resourcePath, const Hash128& hash,
                                                       std::uint32_t crc) override;
    void PutBlob(RestCallback callback, ByteSpan bytes, const std::string& resourcePath, const std::string& filename,
                 const std::string& contentType, Method method = Method::PUT) override;
    void DeleteBlob(RestCallback callback, const std::string& resourcePath, const std::string& filename) override;

    /// Tidies the paths of bundles and byte objects: doubled slashes become single, and one at either end goes.
    static std::string CheckPath(std::string path);

private:
    // Uses the path as given; callers that want it tidied run CheckPath first.
    void Get(const std::string& resourcePath, Reader reader) override;
    void GetBundle(BundleCallback callback, const std::string& resourcePath, BundleRequest::Options options) override;
    // Static, and the readers capture only the callback, so a request under way does not need the
    // service to stay alive.
    static void Start(const std::shared_ptr<RestRequest>& request, Reader reader);

    StorageServiceClient client;
};

}  // namespace Tavo::ToolKit
