/*
 * Reads files from object storage by the use they belong to. Each read goes through `Detail::For`,
 * which logs the operation and picks the service with `GetStorageService`, and then calls the
 * method of the same name on that service. The callback is moved along and the path is passed on
 * unchanged, so results and errors are the service's own.
 */
#include "services/storage/file_loader.h"

#include "services/storage/client.h"

namespace Tavo::ToolKit::FileLoader {

// `LoadSet::Default` and numbers without a case end at the general service, so a newly added use
// reads from there until it gets its own case.
StorageServiceBase& GetStorageService(LoadSet loadSet) {
    switch (loadSet) {
        case LoadSet::SHELL: return Client::StorageServiceForShell();
        case LoadSet::AUDIO_LOADER: return Client::StorageServiceForAudioLoader();
        case LoadSet::CROSS_PROMO: return Client::StorageServiceForCrossPromo();
        default: return Client::StorageService();
    }
}

StorageServiceBase& Detail::For(std::string_view operation, LoadSet loadSet, std::string_view path,
                                std::string_view more) {
    // Logged before the service is picked, so on the very first read this line comes ahead of
    // those that `Client::Init` writes. `more` is appended as it is and must bring its own
    // separator, as in "; CRC: 7".
    FileStorage::Debug::Log({"FileLoader:", operation, "() LoadSet: ", EnumName(loadSet), "; Path: ", path, more});
    return GetStorageService(loadSet);
}

void GetTextBlob(LoadSet loadSet, RestCallback callback, const std::string& resourcePath) {
    Detail::For("GetTextBlob", loadSet, resourcePath).GetTextBlob(std::move(callback), resourcePath);
}

void GetImageBlob(LoadSet loadSet, RestDataCallback<Ref<Texture2D>> callback, const std::string& resourcePath) {
    Detail::For("GetImageBlob", loadSet, resourcePath).GetImageBlob(std::move(callback), resourcePath);
}

void GetAudioBlob(LoadSet loadSet, RestDataCallback<Ref<AudioClip>> callback, const std::string& resourcePath) {
    Detail::For("GetAudioBlob", loadSet, resourcePath).GetAudioBlob(std::move(callback), resourcePath);
}

void GetBlob(LoadSet loadSet, RestDataCallback<Bytes> callback, const std::string& resourcePath) {
    Detail::For("GetBlob", loadSet, resourcePath).GetBlob(std::move(callback), resourcePath);
}

// A single number after the path is the CRC, not a version. The overloads differ in what
// identifies the bundle, and each logs its own identification, so the log shows which one ran.
void GetAssetBundle(LoadSet loadSet, BundleCallback callback, const std::string& resourcePath, std::uint32_t crc) {
    Detail::For("GetAssetBundle", loadSet, resourcePath, Format("; CRC: {0}", crc))
        .GetAssetBundle(std::move(callback), resourcePath, crc);
}

// Version and CRC have the same type, so the compiler cannot notice them swapped. The version
// comes first.
void GetAssetBundle(LoadSet loadSet, BundleCallback callback, const std::string& resourcePath, std::uint32_t version,
                    std::uint32_t crc) {
    Detail::For("GetAssetBundle", loadSet, resourcePath, Format("; Version: {0}; CRC: {1}", version, crc))
        .GetAssetBundle(std::move(callback), resourcePath, version, crc);
}

void GetAssetBundle(LoadSet loadSet, BundleCallback callback, const std::string& resourcePath, const Hash128& hash,
                    std::uint32_t crc) {
    Detail::For("GetAssetBundle", loadSet, resourcePath, Format("; Hash: {0}; CRC: {1}", hash, crc))
        .GetAssetBundle(std::move(callback), resourcePath, hash, crc);
}

// The `CachedAssetBundle` is formatted whole for the log and handed on whole to the service.
void GetAssetBundle(LoadSet loadSet, BundleCallback callback, const std::string& resourcePath,
                    const CachedAssetBundle& cached, std::uint32_t crc) {
    Detail::For("GetAssetBundle", loadSet, resourcePath, Format("; CachedAssetBundle: {0}; CRC: {1}", cached, crc))
        .GetAssetBundle(std::move(callback), resourcePath, cached, crc);
}

// Takes no callback, since the request is returned to the caller instead of being started here.
// The log line is written even if the result is null.
std::shared_ptr<RestRequest> GetAssetBundleRequest(LoadSet loadSet, const std::string& resourcePath,
                                                   const Hash128& hash, std::uint32_t crc) {
    return Detail::For("GetAssetBundleRequest", loadSet, resourcePath, Format("; Hash: {0}; CRC: {1}", hash, crc))
        .GetAssetBundleRequest(resourcePath, hash, crc);
}

}  // namespace Tavo::ToolKit::FileLoader
