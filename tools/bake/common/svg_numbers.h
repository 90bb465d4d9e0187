#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Tavo::Bake {

/// Drops the blanks and commas at the start of `text`.
void SkipSeparators(std::string_view& text);

/// Takes the next number off `text`, if a number comes next.
std::optional<float> TakeNumber(std::string_view& text);

/// The numbers of an attribute such as "0 0, 12.5 -3"; none when it holds anything else.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);

}  // namespace Tavo::Bake
