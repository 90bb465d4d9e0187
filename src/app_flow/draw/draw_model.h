#pragma once

#include <string>

#include "app_flow/analytics/mini_game_analytics.h"
#include "app_flow/draw/draw_module_data.h"
#include "app_flow/draw/draw_tools_data.h"
#include "app_flow/keys/prefs_names.h"
#include "app_flow/playables/drawn.h"

namespace Tavo::Plimsy {

/// What the drawing screen's controller and window know of the drawing in hand.
class IDrawModel {
public:
    virtual ~IDrawModel() = default;

    virtual Color CameraColor() const = 0;
    virtual Ref<SceneObject> PencilPreset() const = 0;
    virtual Ref<SceneObject> GradientPencilPreset() const = 0;
    virtual Ref<SceneObject> EraserPreset() const = 0;
    /// The palette of the character's category.
    virtual const DrawToolsData& GetToolsData() const = 0;
    virtual void UpdateActiveCharacter(Ref<IDrawn> character) = 0;
};

/// Which character is being drawn, and with which tools. It is refilled for every drawing.
class DrawModel : public Tracked, public IDrawModel {
public:
    /// Follows a character's id in the engine's preferences: how often its drawing screen was entered.
    static constexpr const char* DrawingCountKey = PrefsNames::DrawingCountSuffix;

    DrawModel(Ref<IStaticDataManager> staticDataManager, Ref<IAnalyticsManager> analyticsManager);

    /// Also counts the drawing, and gives the live drawing settings the palette's materials.
    void Update(CategoryType categoryType, std::string characterId, Color backgroundColor);

    const Ref<DrawModuleDataHolder>& ModuleData() const { return moduleData; }
    Ref<SceneObject> GetDrawCharacterPreset() const;
    /// The parts drawn so far; -1 without a character.
    int GetDrawCounter() const { return drawnCharacter ? drawnCharacter->GetDrawnParts() : -1; }

    Color CameraColor() const override { return cameraColor; }
    Ref<SceneObject> PencilPreset() const override { return drawToolsData->pencilPreset; }
    Ref<SceneObject> GradientPencilPreset() const override { return drawToolsData->gradientPencilPreset; }
    Ref<SceneObject> EraserPreset() const override { return drawToolsData->eraserPreset; }
    const DrawToolsData& GetToolsData() const override;
    void UpdateActiveCharacter(Ref<IDrawn> character) override { drawnCharacter = std::move(character); }

    void ResetAnalyticsTimer() { gameAnalytics->ResetCounter(); }
    void UpdateAnalyticsTimer() { gameAnalytics->UpdateTime(MiniGameAnalytics::TimerMode::DrawMode); }
    // No event leaves the app.
    void SendStartAnalytics() const {}
    void SendFinishAnalytics() const {}

private:
    void UpdateDrawCounter() const;
    void ConfigureCAS() const;

    Ref<IStaticDataManager> staticData;
    Ref<MiniGameAnalytics> gameAnalytics;
    Ref<DrawModuleDataHolder> moduleData;
    Ref<DrawToolsDataHolder> drawToolsData;

    CategoryType activeCategoryType = CategoryType::None;
    std::string activeCharacterId;
    Color cameraColor;
    Ref<IDrawn> drawnCharacter;
};

}  // namespace Tavo::Plimsy
