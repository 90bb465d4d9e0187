/*
 * Holds the cross-promotion settings and lets remote config replace the list of scroll positions.
 * The entity starts with the holder's values. UpdateRemote then parses a comma-separated text and
 * takes it over only as a whole.
 */
#include "app_flow/gallery/data/cross_promo_data.h"

#include <algorithm>

#include "app_flow/keys/prefs_names.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {
namespace {

constexpr int HighestPosition = 99;

std::vector<int> ParsePositions(std::string_view text) {
    std::vector<int> positions;
    for (const std::string_view piece : Strings::Split(text, ',')) {
        const std::optional<int> position = ParseInt(piece);
        // One bad piece rejects the whole text: "3,x" throws here, before UpdateRemote has touched
        // the current list.
        if (!position) throw FormatError("\"" + std::string(piece) + "\" is not a position");
        positions.push_back(*position);
    }
    return positions;
}

}  // namespace

void CrossPromoDataHolder::Describe(Type<CrossPromoDataHolder>& type) {
    type.Field("backgrounds", &CrossPromoDataHolder::backgrounds)
        .Field("activeBackground", &CrossPromoDataHolder::activeBackground)
        .Field("badgeTypes", &CrossPromoDataHolder::badgeTypes)
        .Field("defaultScrollIndex", &CrossPromoDataHolder::defaultScrollIndex);
}

CrossPromoEntity::CrossPromoEntity(const Ref<CrossPromoDataHolder>& data)
    : Backgrounds(data->backgrounds),
      ActiveBackground(data->activeBackground),
      BadgeTypes(data->badgeTypes),
      DefaultScrollIndex(data->defaultScrollIndex) {}

void CrossPromoEntity::UpdateRemote() {
    std::vector<int> positions = ParsePositions(RemoteConfig::GetString(AnalyticsKeys::CrossPromoPositions));
    const auto isInRange = [](int position) { return 0 <= position && position <= HighestPosition; };
    // A single position outside 0 to 99 keeps the old list: "3,99" is taken, "3,100" is not. An
    // empty list passes the check and replaces the old one.
    if (std::ranges::all_of(positions, isInRange)) DefaultScrollIndex = std::move(positions);
}

}  // namespace Tavo::Plimsy
