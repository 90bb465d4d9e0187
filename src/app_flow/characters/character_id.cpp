/*
 * Binds the content fields of two character components, and gives a character whose id was left
 * empty its own name once reading is done.
 */
#include "app_flow/characters/character_id.h"

#include "engine/core/type.h"

namespace Tavo::Plimsy {

void CharacterId::Describe(Type<CharacterId>& type) {
    type.Field("id", &CharacterId::id).AfterRead([](CharacterId& character) {
        if (character.id.empty()) character.id = character.Name();
    });
}

void CharacterDrawScale::Describe(Type<CharacterDrawScale>& type) {
    type.Field("drawScale", &CharacterDrawScale::drawScale)
        .Field("characterTransform", &CharacterDrawScale::characterTransform);
}

// Sets the scale rather than multiplying it, so repeated calls change nothing more. Without a
// given transform the template needs at least one child.
void CharacterDrawScale::ApplyScale() const {
    (characterTransform ? *characterTransform : transform().Child(0)).SetLocalScale(drawScale);
}

}  // namespace Tavo::Plimsy
