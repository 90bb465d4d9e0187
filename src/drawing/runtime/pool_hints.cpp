/*
 * Turns hint lines into settings by pool name, which GetHint hands out as copies. ParseHint cuts a
 * line at its colon, and ParseItems cuts the rest at commas and equals signs, ignoring keys it
 * does not know.
 */
#include "drawing/runtime/pool_hints.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace Tavo::ToolKit {
namespace {

/// A value that does not parse unsets what the hint had.
void ParseItems(std::string_view items, PoolHint& hint) {
    for (const auto& item : Strings::Split(items, ',')) {
        const auto sides = Strings::Split(item, '=');
        if (sides.size() < 2) continue;
        const std::string key = Strings::ToLower(Strings::Trim(sides[0]));
        if (key == "capacity") hint.Capacity = ParseInt(sides[1]);
        if (key == "decay") hint.Decay = ParseFloat(sides[1]);
        if (key == "clear") hint.Clear = ParseBool(Strings::Trim(sides[1]));
    }
}

}  // namespace

std::string PoolHint::ToString() const {
    std::vector<std::string> fields;
    if (Capacity) fields.push_back("Capacity=" + ToText(*Capacity));
    if (Decay) fields.push_back("Decay=" + ToText(*Decay));
    if (Clear) fields.push_back("Clear=" + ToText(*Clear));
    return fmt::format("Hints{{{}}}", fmt::join(fields, ", "));
}

std::optional<std::string> PoolHints::ParseHint(std::string_view line) {
    const auto parts = Strings::Split(line, ':');
    if (parts.size() < 2) {
        ParseItems(line, defaultHint);
        return std::nullopt;
    }
    const std::string name(Strings::Trim(parts[0]));
    // A named line starts from a copy of the current defaults, so repeating a name drops what its
    // earlier line set. After "decay = 2", "Tiles: capacity = 8" gives both values; a later
    // "Tiles: clear = true" loses the capacity but keeps the decay.
    ParseItems(parts[1], name.empty() ? defaultHint : hintsByName[name] = defaultHint);
    return name.empty() ? std::nullopt : std::optional(name);
}

PoolHint PoolHints::GetHint(const std::string& name) const {
    const auto found = hintsByName.find(name);
    return found == hintsByName.end() ? PoolHint() : found->second;
}

}  // namespace Tavo::ToolKit
