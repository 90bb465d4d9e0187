#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/type_name.h"

namespace Tavo::ToolKit {

/// Who logs: a type, or a namespace of functions that gives its dotted name.
struct LogSource {
    LogSource(const std::type_info& type) : fullName(FullTypeName(type)) {}
    LogSource(std::string dottedName) : fullName(std::move(dottedName)) {}
    LogSource(const char* dottedName) : fullName(dottedName ? dottedName : "") {}

    /// The namespace around it: "Tavo.Plimsy" of "Tavo.Plimsy.LogoState".
    std::string Module() const { return fullName.substr(0, fullName.rfind('.', fullName.find('<'))); }

    auto operator<=>(const LogSource&) const = default;

    std::string fullName;
};

/// Tells one source's loggers apart. No tag and the empty tag are different loggers.
using LogTag = std::optional<std::string>;

}  // namespace Tavo::ToolKit
