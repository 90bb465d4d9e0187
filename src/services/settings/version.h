#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Tavo::ToolKit {

/// A version of two to four numbers. An absent one is -1, so 1.2 lies below 1.2.0.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

}  // namespace Tavo::ToolKit
