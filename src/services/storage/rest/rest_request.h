#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "services/storage/rest/response.h"
#include "services/storage/rest/rest_helpers.h"

namespace Tavo {
class AssetBundle;
class AudioClip;
class Texture2D;
class WebRequest;
}  // namespace Tavo

namespace Tavo::ToolKit {

/// The HTTP verbs.
enum class Method { GET, POST, PATCH, DELETE, PUT };
TAVO_ENUM(Method, GET, POST, PATCH, DELETE, PUT)

using RestCallback = std::function<void(const RestResponse&)>;
template <class T>
using RestDataCallback = std::function<void(const IRestResponse<T>&)>;

/// The address of a REST service.
class RestClient {
public:
    /// `forceHttps` also removes slashes at the end.
    explicit RestClient(std::string url, bool forceHttps = false);
    virtual ~RestClient() = default;

    const std::string& Url() const { return url; }

private:
    std::string url;
};

/// A web request with the readers that turn its answer into a response. It serves one send: each reader calls the
/// callback, if there is one, disposes of the web request, and returns the same response.
class RestRequest {
public:
    RestRequest(std::string url, Method method);
    explicit RestRequest(std::shared_ptr<WebRequest> webRequest) : request(std::move(webRequest)) {}
    RestRequest(const RestRequest&) = delete;
    RestRequest& operator=(const RestRequest&) = delete;
    virtual ~RestRequest() = default;

    /// Throws once the request has been disposed of.
    WebRequest& Request() const;
    /// From 0 to 1; it keeps its last value.
    float Progress() const;

    void AddHeader(std::string key, std::string value);
    void AddHeaders(const TextMap& headers);

    /// Only the first body counts.
    void AddBody(std::string_view text, std::string contentType);
    void AddBody(ByteSpan bytes, std::string contentType) { AddBody(AsText(bytes), std::move(contentType)); }
    template <class T>
        requires requires { &T::Describe; }
    void AddBody(const T& data, std::string contentType = "application/json") {
        AddBody(ToJson(data).Print(), std::move(contentType));
    }

    void AddQueryParam(const std::string& key, std::string value, bool shouldUpdateRequestUrl = false);
    void SetQueryParams(QueryParams params);
    /// Puts the parameters at the end of the address, in place of those that an earlier call put there, unless the
    /// address has been changed since.
    void UpdateRequestUrl();

    /// `completed` runs on a later frame, unless the request is disposed of before.
    WebRequest& Send(Action completed);
    /// Abandons the request if it is under way.
    void Dispose();

    RestResult GetRestResult(bool expectedBodyContent = true) const;

    RestResponse GetText(const RestCallback& callback, bool expectedBodyContent = true);
    RestResponse Result(const RestCallback& callback) { return GetText(callback, false); }
    IRestResponse<Bytes> GetBytes(const RestDataCallback<Bytes>& callback);
    IRestResponse<Ref<Texture2D>> GetTexture(const RestDataCallback<Ref<Texture2D>>& callback);
    IRestResponse<Ref<AudioClip>> GetAudioClip(const RestDataCallback<Ref<AudioClip>>& callback);
    /// A bundle from the cache is reported with status 200.
    IRestResponse<Ref<AssetBundle>> GetAssetBundle(const RestDataCallback<Ref<AssetBundle>>& callback);

    template <class T>
    IRestResponse<T> ParseJson(const RestDataCallback<T>& callback) {
        return Read<T>(callback, true, [](const std::string& body) { return FromJson<T>(Json::Parse(body)); });
    }
    template <class T>
    IRestResponse<std::vector<T>> ParseJsonArray(const RestDataCallback<std::vector<T>>& callback) {
        return ParseJson<std::vector<T>>(callback);
    }
    template <class T>
    IRestResponse<T> ParseJsonNestedArray(std::string_view /*namedArray*/, const RestDataCallback<T>& callback) {
        return ParseJson<T>(callback);
    }
    template <class T>
    IRestResponse<T> ParseXML(const RestDataCallback<T>& callback) {
        return Read<T>(callback, true, [](const std::string& body) { return FromXml<T>(body); });
    }

private:
    /// A text body must not be empty, and stays in the response beside what is made of it.
    template <class T, class Convert>
    IRestResponse<T> Read(const RestDataCallback<T>& callback, bool isText, Convert convert) {
        const RestResult result = GetRestResult(isText);
        if (result.IsError()) return Deliver(Failure<IRestResponse<T>>(result.ErrorMessage()), callback);
        std::optional<T> data;
        try {
            data = convert(Body());
        } catch (const std::exception& error) {
            return Deliver(Failure<IRestResponse<T>>(ParseFailure(typeid(T), error)), callback);
        }
        return Deliver(IRestResponse<T>(Status(), Address(), isText ? Body() : "", std::move(*data), Size()), callback);
    }

    template <class R>
    R Failure(std::string message) const {
        return R(std::move(message), Status(), Address(), Body(), Size());
    }

    template <class R>
    R Deliver(R response, const std::function<void(const R&)>& callback) {
        if (callback) callback(response);
        Dispose();
        return response;
    }

    static std::string ParseFailure(const std::type_info& type, const std::exception& error);
    int Status() const;
    const std::string& Address() const;
    const std::string& Body() const;
    int Size() const { return int(Body().size()); }

    std::shared_ptr<WebRequest> request;
    std::optional<QueryParams> queryParams;
    std::optional<std::string> urlWithoutParams;
    std::string urlWithParams;
    float lastProgress = 0;
};

}  // namespace Tavo::ToolKit
