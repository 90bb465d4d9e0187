#pragma once

#include <memory>
#include <string>

#include "engine/net/bundle_request.h"
#include "services/storage/rest/rest_request.h"

namespace Tavo::ToolKit {

using BundleCallback = RestDataCallback<Ref<AssetBundle>>;

/// The operations of an object store. Each starts a request and returns; the callback, which may be empty, gets the
/// response on a later frame, for failures as for successes.
class StorageServiceBase {
public:
    virtual ~StorageServiceBase() = default;

    /// An empty text is a failure.
    virtual void GetTextBlob(RestCallback callback, const std::string& resourcePath) = 0;
    virtual void GetImageBlob(RestDataCallback<Ref<Texture2D>> callback, const std::string& resourcePath) = 0;
    virtual void GetAudioBlob(RestDataCallback<Ref<AudioClip>> callback, const std::string& resourcePath) = 0;
    virtual void GetBlob(RestDataCallback<Bytes> callback, const std::string& resourcePath) = 0;

    template <class T>
    void GetJsonBlob(RestDataCallback<T> callback, const std::string& resourcePath) {
        Get(resourcePath, [callback](RestRequest& request) { request.ParseJson<T>(callback); });
    }
    template <class T>
    void GetJsonArrayBlob(RestDataCallback<std::vector<T>> callback, const std::string& resourcePath) {
        Get(resourcePath, [callback](RestRequest& request) { request.ParseJsonArray<T>(callback); });
    }
    template <class T>
    void GetXmlBlob(RestDataCallback<T> callback, const std::string& resourcePath) {
        Get(resourcePath, [callback](RestRequest& request) { request.ParseXML<T>(callback); });
    }

    /// With a version, a hash or a cache record, the bundle is kept on the device and served from there next time.
    void GetAssetBundle(BundleCallback callback, const std::string& resourcePath, std::uint32_t crc = 0) {
        GetBundle(std::move(callback), resourcePath, {crc});
    }
    void GetAssetBundle(BundleCallback callback, const std::string& resourcePath, std::uint32_t version,
                        std::uint32_t crc) {
        GetBundle(std::move(callback), resourcePath, {crc, Hash128{{0, 0, 0, version}}});
    }
    void GetAssetBundle(BundleCallback callback, const std::string& resourcePath, const Hash128& hash,
                        std::uint32_t crc) {
        GetBundle(std::move(callback), resourcePath, {crc, hash});
    }
    void GetAssetBundle(BundleCallback callback, const std::string& resourcePath, const CachedAssetBundle& cached,
                        std::uint32_t crc) {
        GetBundle(std::move(callback), resourcePath, {crc, cached.hash, cached.name});
    }
    /// The unsent request; null when the store has no address or the path is not allowed.
    virtual std::shared_ptr<RestRequest> GetAssetBundleRequest(const std::string& resourcePath, const Hash128& hash,
                                                               std::uint32_t crc) = 0;

    /// Stores the bytes in the folder `resourcePath`, under the last segment of `filename`.
    virtual void PutBlob(RestCallback callback, ByteSpan bytes, const std::string& resourcePath,
                         const std::string& filename, const std::string& contentType, Method method = Method::PUT) = 0;
    void PutTextBlob(RestCallback callback, std::string_view text, const std::string& resourcePath,
                     const std::string& filename, const std::string& contentType = "text/plain; charset=UTF-8") {
        PutBlob(std::move(callback), AsBytes(text), resourcePath, filename, contentType);
    }
    void PutImageBlob(RestCallback callback, ByteSpan bytes, const std::string& resourcePath,
                      const std::string& filename, const std::string& contentType = "image/png") {
        PutBlob(std::move(callback), bytes, resourcePath, filename, contentType);
    }
    void PutAudioBlob(RestCallback callback, ByteSpan bytes, const std::string& resourcePath,
                      const std::string& filename, const std::string& contentType = "audio/wav") {
        PutBlob(std::move(callback), bytes, resourcePath, filename, contentType);
    }
    void PutAssetBundle(RestCallback callback, ByteSpan bytes, const std::string& resourcePath,
                        const std::string& filename, const std::string& contentType = "application/zip") {
        PutBlob(std::move(callback), bytes, resourcePath, filename, contentType);
    }

    virtual void DeleteBlob(RestCallback callback, const std::string& resourcePath, const std::string& filename) = 0;

protected:
    using Reader = std::function<void(RestRequest& finished)>;

    virtual void Get(const std::string& resourcePath, Reader reader) = 0;
    virtual void GetBundle(BundleCallback callback, const std::string& resourcePath,
                           BundleRequest::Options options) = 0;
};

}  // namespace Tavo::ToolKit
