/*
 * Keeps a copy of the promotion positions and a flag for a pending wait, where LoadPromos fills
 * the first and ReloadCrossPromoIfNeeded sets the second.
 */
#pragma once

#include "app_flow/common/toolkit.h"
#include "app_flow/managers/cross_promo_contract.h"
#include "interaction/data/data_contracts.h"

namespace Tavo::Plimsy {

/// Takes the positions of the promotion tiles from the data registry.
class CrossPromoManager : public ICrossPromoManager {
public:
    /// In seconds.
    static constexpr float MaxCrossPromoLoadDelay = 1;

    explicit CrossPromoManager(Ref<IDataManager> dataManager) : dataManager(std::move(dataManager)) {}

    void LoadPromos() override;
    bool TryGetCrossPromoPositions(std::optional<std::vector<int>>& positions) const override;
    // Loads nothing itself; it makes the next WaitForCrossPromo pause instead of returning at
    // once.
    void ReloadCrossPromoIfNeeded() override { hasLanguageUpdate = true; }
    Routine WaitForCrossPromo() override;
    void NotifyMiniGameLaunched() override {}

private:
    Ref<IDataManager> dataManager;
    // Not refreshed when the registry's data changes; another LoadPromos is needed for that.
    std::optional<std::vector<int>> promoPositions;
    bool hasLanguageUpdate = false;
};

}  // namespace Tavo::Plimsy
