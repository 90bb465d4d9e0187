/*
 * Tells, while tile records are composed, whether a category is new and which badges a tile
 * carries. A badge look-up has two results: the returned set belongs to one tile, while `presets`
 * gathers templates over many calls. Neither service keeps results, so each call asks its data
 * manager again.
 */
#include "app_flow/gallery/model/gallery_services.h"

#include <algorithm>

#include "app_flow/gallery/data/gallery_entities.h"
#include "app_flow/popups/model/pop_up_system_model.h"

namespace Tavo::Plimsy {
namespace {

BadgeDto RecordOf(const BadgeData& badge) { return {badge.badgeType, badge.badgePreset, badge.icon, badge.position}; }

}  // namespace

std::optional<AdditionalConditionData> GalleryNewContentService::TryGetNewInfo(CategoryType category) const {
    const CategoryAdditionalData* data = dataManager->Get<CategoriesAdditionalEntity>()->DataByCategory.Find(category);
    // A category without additional data is settled before the pop-up model is asked.
    // `NewPackData` is optional itself, so the answer can be empty even for a new category.
    return data && popUpModel->IsCategoryNew(category) ? data->NewPackData : std::nullopt;
}

BadgeSet BadgesService::GetBadges(CategoryType category, std::string_view dataKey, bool isNew,
                                  BadgePresets& presets) const {
    const Ref<BadgesDataHolder> data = staticData->Get<BadgesDataHolder>(dataKey);
    BadgeSet badges;
    if (const BadgesData* own = data->badgesDataByCategory.Find(category)) {
        for (const BadgeData& badge : own->badges) {
            badges.Add(badge.badgeType, RecordOf(badge));
            presets.TryAdd(badge.badgeType, badge.badgePreset);
        }
    }
    // The defaults come second, so a new-pack badge of the category's own stays in place. Their
    // templates are noted even when this tile does not show them.
    for (const BadgeData& badge : data->defaultBadgesData) {
        if (isNew && badge.badgeType == BadgeType::NewPack) badges.TryAdd(badge.badgeType, RecordOf(badge));
        presets.TryAdd(badge.badgeType, badge.badgePreset);
    }
    return badges;
}

BadgeSet BadgesService::GetDefaultBadgeData(std::string_view dataKey, std::span<const BadgeType> types,
                                            BadgePresets& presets) const {
    const Ref<BadgesDataHolder> data = staticData->Get<BadgesDataHolder>(dataKey);
    BadgeSet badges;
    for (const BadgeType type : types) {
        // The first default of the type counts. Unlike in `GetBadges`, only the templates of
        // requested types are noted.
        const auto badge = std::ranges::find(data->defaultBadgesData, type, &BadgeData::badgeType);
        if (badge == data->defaultBadgesData.end()) continue;
        badges.TryAdd(type, RecordOf(*badge));
        presets.TryAdd(type, badge->badgePreset);
    }
    return badges;
}

}  // namespace Tavo::Plimsy
