/*
 * Carries out the store's operations by building a request in Auth, sending it, and letting a
 * reader hand the result to the caller's callback. Downloads differ only in the reader they
 * choose, and they meet in Start, as uploads and deletions do. Paths of byte objects and bundles
 * pass through CheckPath first; the other operations use theirs as given. A refused request takes
 * the same route, so its failure also arrives through the callback. GetAssetBundleRequest is the
 * exception: it returns its request unsent.
 */
#include "services/storage/storage_service.h"

#include "services/storage/storage_request.h"

namespace Tavo::ToolKit {
namespace {

/// One pass: what a replacement leaves is not looked at again.
void ReplaceBySlash(std::string& path, std::string_view slashes) {
    for (size_t at = 0; (at = path.find(slashes, at)) != std::string::npos; ++at) path.replace(at, slashes.size(), "/");
}

// An empty folder adds no slash, so the name does not start with one: "" and "a.txt" give "a.txt",
// "maps" and "a.txt" give "maps/a.txt".
std::string ObjectPath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

// For example, "/a//b/" becomes "/a/b/" and then "a/b". An empty path is only logged and comes
// back empty.
std::string StorageService::CheckPath(std::string path) {
    if (path.empty()) FileStorage::Debug::LogError({"BlobService: error in path. it is empty."});
    ReplaceBySlash(path, "//");
    ReplaceBySlash(path, "///");
    if (path.starts_with('/')) path.erase(0, 1);
    // Tested after the leading slash has gone, so for "/" the path is already empty here and
    // pop_back is not reached.
    if (path.ends_with('/')) path.pop_back();
    return path;
}

void StorageService::Start(const std::shared_ptr<RestRequest>& request, Reader reader) {
    // The callback shares ownership of the request, which keeps it alive until the reader has run,
    // even though the caller's pointer is gone by then. The reader is called unchecked and must
    // not be empty.
    request->Send([request, reader = std::move(reader)] { reader(*request); });
}

void StorageService::Get(const std::string& resourcePath, Reader reader) {
    Start(Auth::GetAuthorizedStorageRequest(client, resourcePath), std::move(reader));
}

void StorageService::GetTextBlob(RestCallback callback, const std::string& resourcePath) {
    // GetText expects a body by default, so an empty text object is reported as a failure, unlike
    // an empty one fetched by GetBlob.
    Get(resourcePath, [callback](RestRequest& request) { request.GetText(callback); });
}

void StorageService::GetImageBlob(RestDataCallback<Ref<Texture2D>> callback, const std::string& resourcePath) {
    Get(resourcePath, [callback](RestRequest& request) { request.GetTexture(callback); });
}

void StorageService::GetAudioBlob(RestDataCallback<Ref<AudioClip>> callback, const std::string& resourcePath) {
    Get(resourcePath, [callback](RestRequest& request) { request.GetAudioClip(callback); });
}

void StorageService::GetBlob(RestDataCallback<Bytes> callback, const std::string& resourcePath) {
    Get(CheckPath(resourcePath), [callback](RestRequest& request) { request.GetBytes(callback); });
}

void StorageService::GetBundle(BundleCallback callback, const std::string& resourcePath,
                               BundleRequest::Options options) {
    Start(Auth::GetAuthorizedStorageRequestAssetBundle(client, CheckPath(resourcePath), std::move(options)),
          [callback](RestRequest& request) { request.GetAssetBundle(callback); });
}

std::shared_ptr<RestRequest> StorageService::GetAssetBundleRequest(const std::string& resourcePath, const Hash128& hash,
                                                                   std::uint32_t crc) {
    auto request = Auth::GetAuthorizedStorageRequestAssetBundle(client, CheckPath(resourcePath), {crc, hash});
    // Nothing has been sent yet, so an error at this point comes from a refusal while the request
    // was built.
    const bool isRefused = request->Request().IsNetworkError();
    return isRefused ? nullptr : request;
}

void StorageService::PutBlob(RestCallback callback, ByteSpan bytes, const std::string& resourcePath,
                             const std::string& filename, const std::string& contentType, Method method) {
    // Keeps what follows the last slash: "a/b/c.png" gives "c.png". Without a slash, rfind gives
    // npos, npos + 1 wraps to 0 and the whole name stays.
    const std::string name = filename.substr(filename.rfind('/') + 1);
    const auto upload = Auth::CreateAuthorizedStorageRequest(client, method, ObjectPath(resourcePath, name));
    // AddBody copies the bytes, so the caller's buffer need only last for this call.
    upload->AddBody(bytes, contentType);
    Start(upload, [callback](RestRequest& request) { request.Result(callback); });
}

void StorageService::DeleteBlob(RestCallback callback, const std::string& resourcePath, const std::string& filename) {
    // The filename is used whole, with any folders in it, whereas PutBlob keeps only its last
    // segment. Result accepts an answer without a body.
    Start(Auth::CreateAuthorizedStorageRequest(client, Method::DELETE, ObjectPath(resourcePath, filename)),
          [callback](RestRequest& request) { request.Result(callback); });
}

}  // namespace Tavo::ToolKit
