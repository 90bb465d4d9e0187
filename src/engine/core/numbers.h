#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavo {

// Numbers as text, the same in every locale. The whole text must be the number, apart from white space round it and a
// leading plus sign; a number too large for its type gives nothing.

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// A decimal with an optional exponent, or "NaN", "Infinity" or "-Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// At most 7 significant digits for a float and 15 for a double: "0.1", "1E-05", "1.234568E+07".
std::string ToText(float value);
std::string ToText(double value);

/// Booleans are "True" and "False".
template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

}  // namespace Tavo
