/*
 * Cuts an enumeration's list of names into items and searches them in both directions.
 */
#include "engine/core/enum_info.h"

#include <algorithm>

namespace Tavo {

// Consumes one name per call: "Left, Right" yields "Left" and leaves ", Right", whose separators
// the next call skips.
void EnumInfo::AddItem(std::string_view& remainingNames, std::int64_t number) {
    remainingNames.remove_prefix(remainingNames.find_first_not_of(", "));
    const std::string_view name = remainingNames.substr(0, remainingNames.find_first_of(", "));
    remainingNames.remove_prefix(name.size());
    items.push_back({std::string(name), number});
}

std::string EnumInfo::NameOf(std::int64_t number) const {
    // When several names share a number, the first described wins.
    const auto found = std::ranges::find(items, number, &Item::number);
    return found != items.end() ? found->name : std::to_string(number);
}

std::optional<std::int64_t> EnumInfo::NumberOf(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found != items.end() ? std::optional(found->number) : std::nullopt;
}

}  // namespace Tavo
