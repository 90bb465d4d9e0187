/*
 * Converts colours to and from HTML notation and blends byte colours. Names are looked up as hex
 * digits, so both notations share one parser.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Tavo {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "00FFFF"},      {"black", "000000"},   {"blue", "0000FF"},    {"brown", "A52A2A"},  {"cyan", "00FFFF"},
    {"darkblue", "00008B"},  {"fuchsia", "FF00FF"}, {"gray", "808080"},    {"green", "008000"},  {"grey", "808080"},
    {"lightblue", "ADD8E6"}, {"lime", "00FF00"},    {"magenta", "FF00FF"}, {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},     {"orange", "FFA500"},  {"purple", "800080"},  {"red", "FF0000"},    {"silver", "C0C0C0"},
    {"teal", "008080"},      {"white", "FFFFFF"},   {"yellow", "FFFF00"},
};

std::optional<Color> ParseHexDigits(std::string_view digits) {
    // Three or four digits are the short form, six or eight the long one; five or seven fail the
    // next check. Without alpha digits the colour is opaque.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        // Stopping early means a character that is no hex digit, as in 1G.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // Doubles the digit: F is 15, and 15 * 17 = 255, the same as FF.
        if (width == 1) channels[i] *= 0x11;
    }
    return ToColor({channels[0], channels[1], channels[2], channels[3]});
}

char ToLower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

}  // namespace

Color32 Lerp(Color32 from, Color32 to, float t) {
    const auto mix = [t](float a, float b) { return static_cast<std::uint8_t>(ToInt(Lerp(a, b, t))); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
    for (const auto& [name, digits] : NamedColors) {
        // Only the text is lowered, so names in the table must be in lower case.
        if (std::ranges::equal(text, name, {}, ToLower)) return ParseHexDigits(digits);
    }
    return std::nullopt;
}

// Alpha is written even when opaque: red gives #FF0000FF.
std::string ToHtmlColor(Color color) {
    const Color32 bytes = ToColor32(color);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace Tavo
