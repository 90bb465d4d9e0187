/*
 * Converts between dotted text and a version of two to four numbers. Parsing takes one part per
 * round and refuses the whole text at the first unusable part.
 */
#include "services/settings/version.h"

#include "engine/core/numbers.h"

namespace Tavo::ToolKit {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    for (int* part : {&version.Major, &version.Minor, &version.Build, &version.Revision}) {
        const size_t dot = text.find('.');
        *part = ParseInt(text.substr(0, dot)).value_or(-1);
        if (*part < 0) return std::nullopt;
        // The last part ends the text: "1" is refused, and "1.2" leaves `Build` and `Revision` at
        // -1.
        if (dot == std::string_view::npos) return part == &version.Major ? std::nullopt : std::optional(version);
        text.remove_prefix(dot + 1);
    }
    // Reached when a dot follows the fourth number, as in "1.2.3.4.5".
    return std::nullopt;
}

std::string Version::ToString() const {
    std::string text = ToText(Major);
    for (const int part : {Minor, Build, Revision})
        if (part >= 0) text += '.' + ToText(part);
    return text;
}

}  // namespace Tavo::ToolKit
