/*
 * Wraps one file in a multipart form body and hands it to the request together with the matching
 * content type.
 */
#include "engine/net/multipart.h"

#include <fmt/format.h>

#include "engine/net/web_request.h"

namespace Tavo {
namespace {

// Counts up until the boundary does not occur in the file, where it would end the part too early.
// The first try is "form-boundary-00000000".
std::string BoundaryAbsentFrom(std::string_view bytes) {
    for (int attempt = 0;; ++attempt) {
        std::string boundary = fmt::format("form-boundary-{:08x}", attempt);
        if (bytes.find(boundary) == std::string_view::npos) return boundary;
    }
}

}  // namespace

void SetFormBody(WebRequest& request, const FormFile& file) {
    const std::string boundary = BoundaryAbsentFrom(file.bytes);
    std::string body =
        fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n",
                    boundary, file.field, file.fileName, file.contentType);
    body.append(file.bytes).append("\r\n--" + boundary + "--\r\n");
    request.SetBody(std::move(body), "multipart/form-data; boundary=" + boundary);
}

}  // namespace Tavo
