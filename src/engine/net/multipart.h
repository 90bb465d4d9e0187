#pragma once

#include <string_view>

namespace Tavo {

class WebRequest;

/// A file as a web form carries it. The names and the type must hold neither quotes nor line breaks.
struct FormFile {
    std::string_view field;
    std::string_view fileName;
    std::string_view contentType;
    std::string_view bytes;
};

/// Makes the request's body a multipart form with that one file.
void SetFormBody(WebRequest& request, const FormFile& file);

}  // namespace Tavo
