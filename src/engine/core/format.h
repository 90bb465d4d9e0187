#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/enum_info.h"
#include "engine/core/numbers.h"

namespace Tavo {

/// A value as it appears in a message: a text as it is, an absent one as nothing, an enumeration by name, anything
/// else through its `ToString` method or a `ToText` overload.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (DescribedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return ToText(static_cast<std::int64_t>(value));
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.has_value(); }) {
        return value ? TextOf(*value) : std::string();
    } else if constexpr (requires { value.string(); }) {
        return value.string();
    } else {
        return ToText(value);
    }
}

/// Replaces "{0}", "{1}"... by the arguments, and doubled braces by single ones. Throws `FormatError` for any other
/// brace, and for a number without an argument.
std::string FormatTexts(std::string_view format, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatTexts(format, std::array<std::string, sizeof...(Args)>{TextOf(arguments)...});
}

}  // namespace Tavo
