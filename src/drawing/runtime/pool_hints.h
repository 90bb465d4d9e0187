#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tavo::ToolKit {

/// What a scene asks of a pool; only the values that are set apply.
struct PoolHint {
    std::optional<int> Capacity;
    std::optional<float> Decay;
    std::optional<bool> Clear;

    std::string ToString() const;
};

/// Hints by pool name, read from lines such as "Tiles: capacity = 8, decay = 2.5, clear = true".
/// A line without a name sets the defaults of the named lines after it.
class PoolHints {
public:
    /// Answers the line's pool name, or nothing.
    std::optional<std::string> ParseHint(std::string_view line);
    /// Empty for a name that no line has.
    PoolHint GetHint(const std::string& name) const;

private:
    PoolHint defaultHint;
    std::unordered_map<std::string, PoolHint> hintsByName;
};

}  // namespace Tavo::ToolKit
