/*
 * Registers the two character components and the asset that lists the character templates.
 */
#include "app_flow/characters/register.h"

#include "app_flow/characters/characters_holder.h"
#include "engine/core/type.h"

namespace Tavo::Plimsy {

void RegisterCharacters() { RegisterTypes<CharacterId, CharacterDrawScale, CharactersHolder>(); }

}  // namespace Tavo::Plimsy
