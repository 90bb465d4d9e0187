/*
 * Lists the tiles in map order, turns the list so that it starts behind the played tile, and takes
 * the first one that is available.
 */
#include "app_flow/states/next_character.h"

#include <algorithm>
#include <vector>

namespace Tavo::Plimsy {

Ref<CharacterScrollObjectDto> NextCharacter(const OrderedMap<int, Ref<CharacterScrollObjectDto>>& tiles,
                                            std::string_view playedId, CategoryType playedCategory) {
    std::vector<Ref<CharacterScrollObjectDto>> order;
    for (const auto& [index, tile] : tiles) order.push_back(tile);

    const auto played = std::ranges::find_if(
        order, [&](const auto& tile) { return tile->Id == playedId && tile->CategoryType == playedCategory; });
    // With tiles A, B, C, D and B played, the order becomes C, D, A, B. If C is coming soon, D is
    // taken. With D played the order stays as it is.
    if (played != order.end()) std::ranges::rotate(order, played + 1);

    const auto next = std::ranges::find_if(order, [](const auto& tile) { return !tile->IsComingSoon; });
    return next != order.end() ? *next : nullptr;
}

}  // namespace Tavo::Plimsy
