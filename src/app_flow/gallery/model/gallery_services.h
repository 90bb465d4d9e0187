#pragma once

#include <span>
#include <string_view>

#include "app_flow/gallery/data/gallery_data.h"
#include "app_flow/gallery/data/tile_records.h"

namespace Tavo::Plimsy {

class PopUpSystemModel;

/// Tells which categories still count as new packs.
class GalleryNewContentService {
public:
    GalleryNewContentService(Ref<IDataManager> dataManager, Ref<PopUpSystemModel> popUpModel)
        : dataManager(std::move(dataManager)), popUpModel(std::move(popUpModel)) {}

    /// Which of the category's characters are new; nothing for a category that is not.
    std::optional<AdditionalConditionData> TryGetNewInfo(CategoryType category) const;

private:
    Ref<IDataManager> dataManager;
    Ref<PopUpSystemModel> popUpModel;
};

/// Picks a tile's badges from the asset under one of the `StaticDataKeys`, and notes in `presets` the first template
/// that it meets of each type.
class BadgesService {
public:
    explicit BadgesService(Ref<IStaticDataManager> staticData) : staticData(std::move(staticData)) {}

    /// The category's own badges, and for a new tile the default new-pack badge unless it has one of its own.
    BadgeSet GetBadges(CategoryType category, std::string_view dataKey, bool isNew, BadgePresets& presets) const;
    /// Types without a default badge are skipped.
    BadgeSet GetDefaultBadgeData(std::string_view dataKey, std::span<const BadgeType> types,
                                 BadgePresets& presets) const;

private:
    Ref<IStaticDataManager> staticData;
};

}  // namespace Tavo::Plimsy
