/*
 * Finds a character's template by id, and fits the character and the camera's background to the
 * stage.
 */
#include "app_flow/playables/character_staging.h"

#include "app_flow/characters/characters_holder.h"
#include "engine/render/camera.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

Ref<SceneObject> FindCharacterPreset(IStaticDataManager& staticData, std::string_view characterId) {
    const Ref<CharacterId> character = staticData.Get<CharactersHolder>()->Find(characterId);
    // Throwing here means that a caller such as PlayModel::GetCharacterPreset never gets an unset
    // template for an unknown id.
    if (!character) throw MissingObject(Format("There is no character \"{0}\"", characterId));
    return character->sceneObject();
}

void ApplyDrawScale(const SceneObject& character, const ILog& logger) {
    if (const auto drawScale = character.GetComponent<CharacterDrawScale>()) {
        drawScale->ApplyScale();
    } else {
        logger.Warning(character.Name() + " is missing drawScale!!!");
    }
}

void SetStageColor(Color color) {
    // The main camera is looked up on each call, so none is held here.
    if (const Ref<Camera> camera = Camera::Main()) camera->SetBackgroundColor(color);
}

}  // namespace Tavo::Plimsy
