/*
 * Holds the state of the drawing in hand and picks the tools that suit its category. The data
 * assets are fetched once, in the constructor, while Update replaces the character, category and
 * colour. Update stores these first because its last two steps read them: the counter's key is
 * built from the id, and the palette is chosen by category.
 */
#include "app_flow/draw/draw_model.h"

#include "app_flow/playables/character_staging.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/platform/engine_prefs.h"

namespace Tavo::Plimsy {

// Members are initialised in the order of their declaration, so staticData must stay declared
// ahead of the two assets fetched through it.
DrawModel::DrawModel(Ref<IStaticDataManager> staticDataManager, Ref<IAnalyticsManager> analyticsManager)
    : staticData(std::move(staticDataManager)),
      gameAnalytics(analyticsManager->GetGameAnalytics<MiniGameAnalytics>()),
      moduleData(staticData->Get<DrawModuleDataHolder>()),
      drawToolsData(staticData->Get<DrawToolsDataHolder>()) {}

void DrawModel::Update(CategoryType categoryType, std::string characterId, Color backgroundColor) {
    activeCategoryType = categoryType;
    activeCharacterId = std::move(characterId);
    cameraColor = backgroundColor;
    UpdateDrawCounter();
    ConfigureCAS();
}

void DrawModel::UpdateDrawCounter() const {
    const std::string key = activeCharacterId + DrawingCountKey;
    // Counts entries to the screen, whether or not the drawing is finished.
    EnginePrefs::SetInt(key, WrappingAdd(EnginePrefs::GetInt(key), 1));
}

// Replaces four materials in the shared settings and leaves the rest alone. A palette without a
// template changes nothing, so materials set by an earlier drawing stay.
void DrawModel::ConfigureCAS() const {
    const Ref<ContourAnalyzisSettings>& looks = GetToolsData().CASTemplate;
    if (!looks) return;
    const auto live = ContourAnalyzisSettings::Instance();
    live->DerivativeMaterial = looks->DerivativeMaterial;
    live->FrameMaterial = looks->FrameMaterial;
    live->DrawingZoneMaterial = looks->DrawingZoneMaterial;
    live->FillingAndDrawingMaterial = looks->FillingAndDrawingMaterial;
}

// Falls back to the default palette for a category without its own. The reference points into the
// tools asset and is no copy.
const DrawToolsData& DrawModel::GetToolsData() const {
    const DrawToolsData* own = drawToolsData->drawToolsByCategoryDictionary.Find(activeCategoryType);
    return own ? *own : drawToolsData->defaultDrawToolsData;
}

Ref<SceneObject> DrawModel::GetDrawCharacterPreset() const {
    return FindCharacterPreset(*staticData, activeCharacterId);
}

}  // namespace Tavo::Plimsy
