#pragma once

#include <vector>

#include "app_flow/gallery/data/gallery_data.h"

namespace Tavo::Plimsy {

/// How the tiles that advertise other apps look, and where in the character carousel they go.
struct CrossPromoDataHolder : DataAsset, IStaticData {
    static void Describe(Type<CrossPromoDataHolder>& type);

    ByBackground<ScrollObjectBackgroundData> backgrounds;
    BackgroundType activeBackground = BackgroundType::None;
    std::vector<BadgeType> badgeTypes;
    std::vector<int> defaultScrollIndex;
};

/// The same at run time, when the remote configuration may have other positions.
struct CrossPromoEntity : IEntity {
    explicit CrossPromoEntity(const Ref<CrossPromoDataHolder>& data);

    /// Throws `FormatError`, and changes nothing, unless the remote text is whole numbers with commas between them.
    void UpdateRemote() override;

    const ByBackground<ScrollObjectBackgroundData> Backgrounds;
    const BackgroundType ActiveBackground;
    const std::vector<BadgeType> BadgeTypes;
    std::vector<int> DefaultScrollIndex;
};

}  // namespace Tavo::Plimsy
