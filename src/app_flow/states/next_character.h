#pragma once

#include <string_view>

#include "app_flow/gallery/data/tile_records.h"

namespace Tavo::Plimsy {

/// The first tile after the played one that is not coming soon, going round the gallery once; so at the latest the
/// played one itself. Without the played one the search starts at the front. Unset when there is none.
Ref<CharacterScrollObjectDto> NextCharacter(const OrderedMap<int, Ref<CharacterScrollObjectDto>>& tiles,
                                            std::string_view playedId, CategoryType playedCategory);

}  // namespace Tavo::Plimsy
