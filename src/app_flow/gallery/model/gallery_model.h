#pragma once

#include <string_view>

#include "app_flow/gallery/data/gallery_entities.h"
#include "app_flow/gallery/data/tile_records.h"
#include "app_flow/gallery/model/gallery_services.h"

namespace Tavo::Plimsy {

class GalleryAnalytics;
class GalleryAnalyticsModel;
class IAnalyticsManager;
class ICrossPromoManager;
enum class PaginationSwitchType;

/// What the carousels ask of the gallery's data. Look-ups throw for what is not there.
class IGalleryModel {
public:
    virtual ~IGalleryModel() = default;

    virtual const Plimsy::CameraData& CameraData() const = 0;
    virtual Ref<CategoryScrollObjectDto> GetCategoryByType(CategoryType category) const = 0;
    virtual Ref<CharacterScrollObjectDto> GetCharacterDtoByIndex(int index) const = 0;
    virtual Ref<CharacterScrollObjectDto> GetCrossPromoDtoByIndex(int index) const = 0;
    virtual int GetCategoryIndexByType(CategoryType category) const = 0;
    /// The index of the category's first character.
    virtual int GetCharacterIndexByType(CategoryType category) const = 0;

    virtual void UpdateScrollUseCount() = 0;
    virtual void UpdateCategoryClickCount() = 0;
    virtual void UpdateCharacterClickCount() = 0;
    virtual void UpdateCrossPromoClickCount() = 0;
    virtual void SendPaginationAnalytics(PaginationSwitchType type, CategoryType category) = 0;
};

/// Composes the records of all tiles for each visit of the gallery, and counts what the child does there.
class GalleryModel : public IGalleryModel {
public:
    using CategoryRecords = OrderedMap<int, Ref<CategoryScrollObjectDto>>;
    using CharacterRecords = OrderedMap<int, Ref<CharacterScrollObjectDto>>;

    GalleryModel(Ref<IStaticDataManager> staticData, Ref<IDataManager> dataManager,
                 Ref<ICrossPromoManager> crossPromoManager, Ref<PopUpSystemModel> popUpModel,
                 Ref<IAnalyticsManager> analyticsManager);

    /// Replaces all records. Throws when the data assets contradict each other.
    void Update();
    /// Composes categories and characters without dropping the old ones first.
    void LoadData();
    /// Adds a record for each position that the cross-promotion service names. `Update` does not.
    void ComposeCrossPromoData();

    const Ref<GalleryModuleEntity>& ModuleData() const { return moduleData; }
    const Ref<SceneObject>& CategoryObjectScrollPreset() const { return categoryObjectScrollPreset; }
    const Ref<SceneObject>& CharacterScrollObjectPreset() const { return characterScrollObjectPreset; }
    const ByBackground<BackgroundData>& ScrollBackgroundsByType() const { return backgrounds->BackgroundsByType; }
    const CategoryRecords& CategoriesByIndex() const { return categoriesByIndex; }
    /// One sequence from 0 on, category after category.
    const CharacterRecords& CharactersByIndex() const { return charactersByIndex; }
    const CharacterRecords& CrossPromosByIndex() const { return crossPromosByIndex; }
    const BadgePresets& CategoryBadgesPresets() const { return categoryBadgesPresets; }
    const BadgePresets& CharactersBadgesPresets() const { return charactersBadgesPresets; }

    /// After the last character comes the first; an unknown id stands for the first.
    Ref<CharacterScrollObjectDto> GetNextCharacterById(std::string_view id) const;

    const Plimsy::CameraData& CameraData() const override { return moduleData->CameraData; }
    Ref<CategoryScrollObjectDto> GetCategoryByType(CategoryType category) const override;
    Ref<CharacterScrollObjectDto> GetCharacterDtoByIndex(int index) const override;
    Ref<CharacterScrollObjectDto> GetCrossPromoDtoByIndex(int index) const override;
    int GetCategoryIndexByType(CategoryType category) const override;
    int GetCharacterIndexByType(CategoryType category) const override;

    void UpdateScrollUseCount() override;
    void UpdateCategoryClickCount() override;
    void UpdateCharacterClickCount() override;
    void UpdateCrossPromoClickCount() override;
    void SendPaginationAnalytics(PaginationSwitchType type, CategoryType category) override;

private:
    void ComposeCategories();
    void ComposeCharacters();
    Ref<CharacterScrollObjectDto> ComposeCharacter(const std::string& id, int index, CategoryType category);
    int GetCharacterIndexById(std::string_view id) const;
    /// The first character beyond that index; unset when there is none.
    Ref<CharacterScrollObjectDto> FindNextCharacter(int start) const;

    Ref<GalleryModuleEntity> moduleData;
    Ref<SceneObject> categoryObjectScrollPreset;
    Ref<SceneObject> characterScrollObjectPreset;
    Ref<ScrollBackgroundsEntity> backgrounds;
    Ref<GalleryAnalyticsModel> counters;
    Ref<IDataManager> data;
    Ref<ICrossPromoManager> crossPromo;
    GalleryNewContentService newContent;
    BadgesService badges;
    CategoryRecords categoriesByIndex;
    CharacterRecords charactersByIndex;
    CharacterRecords crossPromosByIndex;
    OrderedMap<CategoryType, Ref<CategoryScrollObjectDto>> categoriesByType;
    OrderedMap<CategoryType, CharacterRecords> charactersByCategory;
    BadgePresets categoryBadgesPresets;
    BadgePresets charactersBadgesPresets;
    Ref<GalleryAnalytics> analytics;
};

}  // namespace Tavo::Plimsy
