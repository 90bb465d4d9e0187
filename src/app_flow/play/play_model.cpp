/*
 * Holds the choice of character, colour and drawn instance between visits, and looks up the
 * character's template by the stored id.
 */
#include "app_flow/play/play_model.h"

#include "app_flow/playables/character_staging.h"

namespace Tavo::Plimsy {

// The manager is read through the member, since the parameter has already been moved from.
PlayModel::PlayModel(Ref<IStaticDataManager> staticDataManager, Ref<IAnalyticsManager> analyticsManager)
    : staticData(std::move(staticDataManager)),
      gameAnalytics(analyticsManager->GetGameAnalytics<MiniGameAnalytics>()),
      moduleData(staticData->Get<PlayModuleDataHolder>()) {}

void PlayModel::Update(CategoryType categoryType, std::string characterId, Color backgroundColor,
                       Ref<SceneObject> drawnCharacter) {
    activeCategoryType = categoryType;
    activeCharacterId = std::move(characterId);
    cameraColor = backgroundColor;
    // An unset reference also drops the last visit's character.
    activeCharacterInstance = std::move(drawnCharacter);
}

Ref<SceneObject> PlayModel::GetCharacterPreset() const { return FindCharacterPreset(*staticData, activeCharacterId); }

}  // namespace Tavo::Plimsy
