#pragma once

#include <string>
#include <vector>

namespace Tavo::Bake {

/// Loads every template, scene and described asset of the running host's content, as strictly as the app would, and
/// gives one message for each that fails.
std::vector<std::string> CheckContent();

}  // namespace Tavo::Bake
