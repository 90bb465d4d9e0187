#pragma once

#include <string>

namespace Tavo::ToolKit {

/// HTTP statuses that the storage layer tells apart.
namespace HttpStatus {

inline constexpr int NoAnswer = 0;
inline constexpr int OK = 200;
inline constexpr int NotFound = 404;

/// Such as "NotFound"; the digits for a status without a name.
std::string NameOf(int status);

}  // namespace HttpStatus

/// The result of one finished request.
class Response {
public:
    /// A failure unless the status lies in 200 to 299.
    explicit Response(int status) : isError(status / 100 != 2), statusCode(status) {}
    /// A success.
    Response(int status, std::string url, std::string text, int size)
        : url(std::move(url)), statusCode(status), content(std::move(text)), size(size) {}
    /// A failure.
    Response(std::string error, int status, std::string url, std::string text, int size)
        : Response(status, std::move(url), std::move(text), size) {
        Fail(std::move(error));
    }

    bool IsError() const { return isError; }
    const std::string& ErrorMessage() const { return errorMessage; }
    const std::string& Url() const { return url; }
    /// 0 when no server answered.
    int StatusCode() const { return statusCode; }
    /// The body, where it is kept as text.
    const std::string& Content() const { return content; }
    /// Bytes received.
    int Size() const { return size; }

    void Fail(std::string message) {
        isError = true;
        errorMessage = std::move(message);
    }

private:
    bool isError = false;
    std::string errorMessage;
    std::string url;
    int statusCode;
    std::string content;
    int size = 0;
};

/// The response to a text request, an upload or a deletion.
using RestResponse = Response;
/// The verdict on a finished request, before its body is read.
using RestResult = Response;

/// A response that, unless it is a failure, carries what was made of the body.
template <class T>
class IRestResponse : public Response {
public:
    using Response::Response;
    IRestResponse(int status, std::string url, std::string text, T data, int size)
        : Response(status, std::move(url), std::move(text), size), data(std::move(data)) {}

    const T& Data() const { return data; }

private:
    T data{};
};

}  // namespace Tavo::ToolKit
