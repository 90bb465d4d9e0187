/*
 * Declares the reads from object storage, each taking a `LoadSet` that decides which service does
 * the work. Reads with fixed result types are only declared here, while the typed JSON and XML
 * reads are templates and have their bodies here, so that they can be instantiated for the
 * caller's type. Both kinds go through `Detail::For`, which is why it is visible in this header.
 */
#pragma once

#include "engine/core/format.h"
#include "services/storage/storage_service_base.h"

/// The app's way of reading from object storage. Every read names the use that the file belongs to.
namespace Tavo::ToolKit::FileLoader {

/// The uses of object storage.
enum class LoadSet { Default = 0, SHELL = 1, AUDIO_LOADER = 5, CROSS_PROMO = 6 };
// A new use has to be listed here as well as in the enum, since the diagnostics print the use by
// its name.
TAVO_ENUM(LoadSet, Default, SHELL, AUDIO_LOADER, CROSS_PROMO)

StorageServiceBase& GetStorageService(LoadSet loadSet);

namespace Detail {

/// The use's service, after a diagnostic about the operation.
StorageServiceBase& For(std::string_view operation, LoadSet loadSet, std::string_view path, std::string_view more = {});

}  // namespace Detail

void GetTextBlob(LoadSet loadSet, RestCallback callback, const std::string& resourcePath);
void GetImageBlob(LoadSet loadSet, RestDataCallback<Ref<Texture2D>> callback, const std::string& resourcePath);
void GetAudioBlob(LoadSet loadSet, RestDataCallback<Ref<AudioClip>> callback, const std::string& resourcePath);
void GetBlob(LoadSet loadSet, RestDataCallback<Bytes> callback, const std::string& resourcePath);

// The service turns the text into a `T`, so what `T` must support is set by its `GetJsonBlob`.
// `Detail::For` hides how the service is chosen, which spares users of this header the client's
// declarations.
template <class T>
void GetJsonBlob(LoadSet loadSet, RestDataCallback<T> callback, const std::string& resourcePath) {
    Detail::For("GetJsonBlob<T>", loadSet, resourcePath).GetJsonBlob<T>(std::move(callback), resourcePath);
}
// `T` is the type of one element; the callback is given the whole array as a vector.
template <class T>
void GetJsonArrayBlob(LoadSet loadSet, RestDataCallback<std::vector<T>> callback, const std::string& resourcePath) {
    Detail::For("GetJsonArrayBlob<T>", loadSet, resourcePath).GetJsonArrayBlob<T>(std::move(callback), resourcePath);
}
template <class T>
void GetXmlBlob(LoadSet loadSet, RestDataCallback<T> callback, const std::string& resourcePath) {
    Detail::For("GetXmlBlob<T>", loadSet, resourcePath).GetXmlBlob<T>(std::move(callback), resourcePath);
}

// The only overload with a default CRC. If the version overload had one too, a call with a single
// number would fit both and be ambiguous.
void GetAssetBundle(LoadSet loadSet, BundleCallback callback, const std::string& resourcePath, std::uint32_t crc = 0);
// Both numbers must be given: 3 and 0 mean version 3 with CRC 0, while 3 alone would pick the
// overload above and be taken as the CRC.
void GetAssetBundle(LoadSet loadSet, BundleCallback callback, const std::string& resourcePath, std::uint32_t version,
                    std::uint32_t crc);
void GetAssetBundle(LoadSet loadSet, BundleCallback callback, const std::string& resourcePath, const Hash128& hash,
                    std::uint32_t crc);
void GetAssetBundle(LoadSet loadSet, BundleCallback callback, const std::string& resourcePath,
                    const CachedAssetBundle& cached, std::uint32_t crc);

/// The unsent request; null when none can be made.
std::shared_ptr<RestRequest> GetAssetBundleRequest(LoadSet loadSet, const std::string& resourcePath,
                                                   const Hash128& hash, std::uint32_t crc);

}  // namespace Tavo::ToolKit::FileLoader
