#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Taking plain texts apart, the same in every locale. Views point into the text that was given.
namespace Tavo::Strings {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

}  // namespace Tavo::Strings
