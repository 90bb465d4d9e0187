/*
 * Fills a message template in one pass from left to right; inserted arguments are not scanned
 * again, so their braces stay as they are.
 */
#include "engine/core/format.h"

#include <charconv>

#include "engine/core/bytes.h"

namespace Tavo {

std::string FormatTexts(std::string_view format, std::span<const std::string> arguments) {
    std::string text;
    const char* const end = format.data() + format.size();
    for (const char* at = format.data(); at != end; ++at) {
        if (*at != '{' && *at != '}') {
            text += *at;
        } else if (at + 1 != end && at[1] == *at) {
            text += *++at;
        } else {
            size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // A closing brace comes here only when single. With one argument "{0}" passes, while
            // "{}" has no number, "{0" has no end and "{1}" is out of range.
            if (*at != '{' || error != std::errc() || close == end || *close != '}' || index >= arguments.size()) {
                throw FormatError("The format \"" + std::string(format) + "\" does not fit its arguments");
            }
            text += arguments[index];
            at = close;
        }
    }
    return text;
}

}  // namespace Tavo
