#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Tavo::Bake {

/// A scenario as it is stored: lines whose inline fields point into a table of paths.
struct ScenarioAsset {
    std::vector<std::string> lines;
    std::vector<std::string> objects;
};

/// Gives the path, below the player's parent, of what a scenario calls `@name`. Throws `std::invalid_argument`.
using ObjectFinder = std::function<std::string(const std::string& name)>;

/// Turns each word `@name` into an inline field; `@.` is the player's parent itself. Lines that start with `//` are
/// left blank, so that line numbers stay and no word of a comment is taken for a command. Throws `ContentError`.
ScenarioAsset CompileScenario(const std::string& file, std::string_view text, const ObjectFinder& find);

Json ToJson(const ScenarioAsset& scenario);

}  // namespace Tavo::Bake
