#pragma once

#include <string>

#include "app_flow/analytics/mini_game_analytics.h"
#include "app_flow/characters/category_type.h"
#include "app_flow/play/play_module_data.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace Tavo::Plimsy {

/// What the play screen's controller knows of the show in hand.
class IPlayModel {
public:
    virtual ~IPlayModel() = default;

    virtual Color CameraColor() const = 0;
};

/// Which character gives the show. It is refilled for every visit of the play screen.
class PlayModel : public Tracked, public IPlayModel {
public:
    PlayModel(Ref<IStaticDataManager> staticDataManager, Ref<IAnalyticsManager> analyticsManager);

    /// `drawnCharacter` is unset when the show does not follow a drawing.
    void Update(CategoryType categoryType, std::string characterId, Color backgroundColor,
                Ref<SceneObject> drawnCharacter);

    const Ref<PlayModuleDataHolder>& ModuleData() const { return moduleData; }
    Color CameraColor() const override { return cameraColor; }
    CategoryType ActiveCategoryType() const { return activeCategoryType; }
    const Ref<SceneObject>& ActiveCharacterInstance() const { return activeCharacterInstance; }
    Ref<SceneObject> GetCharacterPreset() const;

    void ResetAnalyticsTimer() { gameAnalytics->ResetCounter(); }
    void UpdateAnalyticsTimer() { gameAnalytics->UpdateTime(MiniGameAnalytics::TimerMode::PlayMode); }
    // No event leaves the app.
    void SendStartAnalytics() const {}
    void SendFinishAnalytics() const {}

private:
    Ref<IStaticDataManager> staticData;
    Ref<MiniGameAnalytics> gameAnalytics;
    Ref<PlayModuleDataHolder> moduleData;

    CategoryType activeCategoryType = CategoryType::None;
    std::string activeCharacterId;
    Color cameraColor;
    Ref<SceneObject> activeCharacterInstance;
};

}  // namespace Tavo::Plimsy
