/*
 * Wraps one web request from setup to answer. Headers, body and query go in first, then Send, and
 * once it has completed a single reader turns the answer into a response. The readers judge the
 * outcome through GetRestResult and finish in Deliver, which runs the callback and then disposes
 * of the web request. After that, whatever goes through Request() throws, so a response carries
 * its own copies of status, address and body. Only Progress and a repeated Dispose still work
 * then.
 */
#include "services/storage/rest/rest_request.h"

#include <strings.h>

#include "engine/audio/audio_clip.h"
#include "engine/net/bundle_request.h"
#include "engine/render/texture.h"

namespace Tavo::ToolKit {

namespace Debug = FileStorage::Debug;

namespace {

// Copies the body, since the original belongs to the web request that Deliver lets go of.
Bytes ToBytes(const std::string& body) { return {body.begin(), body.end()}; }

}  // namespace

RestClient::RestClient(std::string address, bool forceHttps) : url(std::move(address)) {
    if (!forceHttps) return;
    constexpr std::string_view Http = "http://";
    if (strncasecmp(url.c_str(), Http.data(), Http.size()) == 0) url.replace(0, Http.size(), "https://");
    // For an empty address or one of slashes alone, find_last_not_of gives npos, and npos + 1
    // wraps to 0, so the whole text is erased.
    url.erase(url.find_last_not_of('/') + 1);
}

RestRequest::RestRequest(std::string url, Method method)
    : request(std::make_shared<WebRequest>(std::move(url), EnumName(method))) {}

WebRequest& RestRequest::Request() const {
    if (!request) throw std::logic_error("The request has been disposed of");
    return *request;
}

float RestRequest::Progress() const { return request ? request->Progress() : lastProgress; }
int RestRequest::Status() const { return Request().ResponseCode(); }
const std::string& RestRequest::Address() const { return Request().Url(); }
const std::string& RestRequest::Body() const { return Request().Text(); }

void RestRequest::AddHeader(std::string key, std::string value) {
    Request().SetHeader(std::move(key), std::move(value));
}

void RestRequest::AddHeaders(const TextMap& headers) {
    for (const auto& [key, value] : headers) AddHeader(key, value);
}

void RestRequest::AddBody(std::string_view text, std::string contentType) {
    if (Request().HasBody()) return Debug::Log({"Request body can only be set once"});
    Request().SetBody(std::string(text), std::move(contentType));
}

// A key that is already there throws in AddParam, before the address is touched. Without the flag
// the address stays as it is until UpdateRequestUrl is called.
void RestRequest::AddQueryParam(const std::string& key, std::string value, bool shouldUpdateRequestUrl) {
    if (!queryParams) queryParams.emplace();
    queryParams->AddParam(key, std::move(value));
    if (shouldUpdateRequestUrl) UpdateRequestUrl();
}

void RestRequest::SetQueryParams(QueryParams params) {
    if (queryParams) Debug::Log({"Replacing previous query params"});
    queryParams = std::move(params);
}

void RestRequest::UpdateRequestUrl() {
    if (!queryParams || Address().size() < 2) return;
    // The address takes the query in place of the one that the last call wrote, rather than once more after it.
    if (!urlWithoutParams || Address() != urlWithParams) urlWithoutParams = Address();
    // With the address "h/a" and k=1 this writes "h/a?k=1". After j=2 is added, the next call
    // starts from the remembered "h/a" again and writes "h/a?k=1&j=2". An empty set of parameters
    // brings back the plain "h/a".
    urlWithParams = *urlWithoutParams + queryParams->ToString();
    Request().SetUrl(urlWithParams);
}

WebRequest& RestRequest::Send(Action completed) {
    Request().Send([completed = std::move(completed)](WebRequest&) {
        if (completed) completed();
    });
    // Request() would throw if the callback had already disposed of the web request; this relies
    // on `completed` running on a later frame.
    return Request();
}

void RestRequest::Dispose() {
    if (!request) return;
    // Progress has to be saved before the pointer is given up, because Progress() falls back to
    // this value afterwards.
    lastProgress = request->Progress();
    // The member is null before Abort runs, so a Dispose reached from inside it returns at once.
    // The temporary pointer keeps the web request alive until Abort is done.
    std::exchange(request, nullptr)->Abort();
}

// The checks run from the broadest to the narrowest, and the first that fails supplies the
// message. A 200 whose transfer broke off passes the status check and is caught by the network
// one. A 204 without a body fails only when a body is expected, which is why Result passes false.
RestResult RestRequest::GetRestResult(bool expectedBodyContent) const {
    RestResult result(Status());
    if (result.IsError())
        result.Fail("Response failed with status: " + HttpStatus::NameOf(Status()));
    else if (Request().IsNetworkError())
        result.Fail("Response is incomplete: " + Request().Error());
    else if (expectedBodyContent && Body().empty())
        result.Fail("Response has empty body");
    return result;
}

std::string RestRequest::ParseFailure(const std::type_info& type, const std::exception& error) {
    return "Failed to parse object of type: " + ShortTypeName(type) + " Exception message: " + error.what();
}

RestResponse RestRequest::GetText(const RestCallback& callback, bool expectedBodyContent) {
    const RestResult result = GetRestResult(expectedBodyContent);
    if (!result.IsError()) return Deliver(RestResponse(Status(), Address(), Body(), Size()), callback);
    // Logged before Deliver, since Status() and Address() throw once the request is disposed of.
    Debug::LogError({"Response error status:", HttpStatus::NameOf(Status()), " code:", std::to_string(Status()),
                     " error:", result.ErrorMessage(), " request url:", Address()});
    return Deliver(Failure<RestResponse>(result.ErrorMessage()), callback);
}

// Passing false for isText lets a body of zero bytes succeed and leaves Content() empty; the bytes
// are found in Data() alone.
IRestResponse<Bytes> RestRequest::GetBytes(const RestDataCallback<Bytes>& callback) {
    return Read(callback, false, ToBytes);
}

IRestResponse<Ref<Texture2D>> RestRequest::GetTexture(const RestDataCallback<Ref<Texture2D>>& callback) {
    // A std::exception thrown while decoding is caught in Read and becomes a failed response, so
    // it does not reach the caller.
    return Read(callback, false, [](const std::string& body) { return New<Texture2D>(DecodePng(AsBytes(body))); });
}

IRestResponse<Ref<AudioClip>> RestRequest::GetAudioClip(const RestDataCallback<Ref<AudioClip>>& callback) {
    return Read(callback, false, [](const std::string& body) { return AudioClip::FromFile(ToBytes(body)); });
}

IRestResponse<Ref<AssetBundle>> RestRequest::GetAssetBundle(const RestDataCallback<Ref<AssetBundle>>& callback) {
    using BundleResponse = IRestResponse<Ref<AssetBundle>>;
    // The bundle is held by the request and not made from the body, so this reader bypasses Read.
    // A request that is not a BundleRequest takes the same failure path as one without a bundle.
    const auto* bundleRequest = dynamic_cast<const BundleRequest*>(&Request());
    if (!bundleRequest || !bundleRequest->Bundle())
        return Deliver(Failure<BundleResponse>(GetRestResult(false).ErrorMessage()), callback);
    // A bundle can be there although no server answered. Left at 0, the status would read as "no
    // answer" to callers that look at StatusCode().
    const int status = Status() == HttpStatus::NoAnswer ? HttpStatus::OK : Status();
    return Deliver(BundleResponse(status, Address(), "", bundleRequest->Bundle(), Size()), callback);
}

}  // namespace Tavo::ToolKit
