/*
 * Reads numbers from attribute text by shortening a view from its front.
 */
#include "bake/common/svg_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tavo::Bake {

void SkipSeparators(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
}

std::optional<float> TakeNumber(std::string_view& text) {
    SkipSeparators(text);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    while (const auto number = TakeNumber(text)) numbers.push_back(*number);
    // The last attempt has already dropped trailing separators, so any text left is something
    // other than a usable number.
    if (!text.empty()) return std::nullopt;
    return numbers;
}

}  // namespace Tavo::Bake
