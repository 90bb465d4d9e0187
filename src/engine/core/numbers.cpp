/*
 * Converts between text and numbers with from_chars and fmt. The numeric parsers trim their text
 * and pass it to ParseDigits, directly or through ParseReal, which adds the named values and
 * handles underflow. Text that does not fit gives an empty optional.
 */
#include "engine/core/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/strings.h"

namespace Tavo {
namespace {

template <class T>
std::optional<T> ParseDigits(std::string_view text) {
    // from_chars refuses a plus sign, so "+5" loses it. "+-5" keeps it and fails, where stripping
    // would have let it through as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
    // Keeps out spellings such as "inf" and "nan", which from_chars would accept.
    if (text.find_first_not_of("0123456789+-.eE") != text.npos) return std::nullopt;
    if (const auto value = ParseDigits<T>(text)) return value;

    // Too small for the type is no error: it rounds towards zero.
    const auto wide = ParseDigits<long double>(text);
    // As a float, 1e-60 is out of range but gives 0 here; 1e60 is not below 1 and gives nothing.
    return wide && std::abs(*wide) < 1 ? std::optional(static_cast<T>(*wide)) : std::nullopt;
}

std::string PrintReal(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The test for zero also prints -0.0 as "0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseDigits<int>(Strings::Trim(text)); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseDigits<std::int64_t>(Strings::Trim(text)); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(Strings::Trim(text)); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(Strings::Trim(text)); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

std::string ToText(float value) { return PrintReal(value, 7); }
std::string ToText(double value) { return PrintReal(value, 15); }

}  // namespace Tavo
