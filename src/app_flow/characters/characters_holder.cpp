/*
 * Finds a character by comparing ids exactly, in list order; entries are dereferenced on the way,
 * so the list must not hold unset references.
 */
#include "app_flow/characters/characters_holder.h"

#include <algorithm>

#include "engine/core/type.h"

namespace Tavo::Plimsy {

void CharactersHolder::Describe(Type<CharactersHolder>& type) {
    type.Field("characters", &CharactersHolder::characters);
}

Ref<CharacterId> CharactersHolder::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(characters, [&](const auto& each) { return each->Id() == id; });
    return found != characters.end() ? *found : nullptr;
}

}  // namespace Tavo::Plimsy
