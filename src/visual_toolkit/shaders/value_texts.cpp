/*
 * Reads switches, numbers and vectors from text and prints them back. Unreadable text raises no
 * error but gives the caller's fallback, for vectors component by component.
 */
#include "visual_toolkit/shaders/value_texts.h"

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace Tavo::ToolKit::Effects::UberShaders::Parsing::BasicParser {

bool ParseBool(std::string_view text, bool fallback) { return Tavo::ParseBool(text).value_or(fallback); }

int ParseInt(std::string_view text, int fallback) {
    text = Strings::Trim(text);
    std::string plain;
    // One sign may stand before or after the digits, so "5-" reads as -5. A second one fails the
    // digit check below.
    if (text.starts_with('+') || text.starts_with('-')) {
        plain = text.front();
        text.remove_prefix(1);
    } else if (text.ends_with('+') || text.ends_with('-')) {
        plain = text.back();
        text = Strings::Trim(text.substr(0, text.size() - 1));
    }

    if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
        // Only zeros may follow the point: "3.00" reads as 3, while "3.5" and a lone point give
        // the fallback.
        if (text.size() == 1 || text.find_first_not_of('0', point + 1) != std::string_view::npos) return fallback;
        text = point == 0 ? "0" : text.substr(0, point);
    }
    if (text.starts_with(',') || text.find_first_not_of("0123456789,") != std::string_view::npos) return fallback;

    plain += text;
    // Commas only separate digits and their spacing is not checked, so "1,234" reads as 1234.
    std::erase(plain, ',');
    return Tavo::ParseInt(plain).value_or(fallback);
}

float ParseFloat(std::string_view text, float fallback) { return Tavo::ParseFloat(text).value_or(fallback); }

Vector4 ParseVector(std::string_view text, Vector4 fallback) {
    const std::vector<std::string_view> parts = Strings::Split(text, ',');
    // The fallback is a copy that is overwritten part by part: "1,2" over (0, 0, 0, 1) gives (1,
    // 2, 0, 1). Parts after the fourth are ignored.
    for (int i = 0; i < Vector4::length() && i < std::ssize(parts); ++i)
        fallback[i] = ParseFloat(parts[i], fallback[i]);
    return fallback;
}

std::string PrintBool(bool value) { return ToText(value); }
std::string PrintInt(int value) { return ToText(value); }
std::string PrintFloat(float value) { return ToText(value); }

std::string PrintVector(Vector4 value) {
    return fmt::format("{0},{1},{2},{3}", ToText(value.x), ToText(value.y), ToText(value.z), ToText(value.w));
}

}  // namespace Tavo::ToolKit::Effects::UberShaders::Parsing::BasicParser
