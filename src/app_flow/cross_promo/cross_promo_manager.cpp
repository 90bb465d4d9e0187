/*
 * Copies the tile positions from the data registry, and makes callers wait a second after a reload
 * was asked for.
 */
#include "app_flow/cross_promo/cross_promo_manager.h"

#include "app_flow/gallery/data/cross_promo_data.h"

namespace Tavo::Plimsy {

void CrossPromoManager::LoadPromos() { promoPositions = dataManager->Get<CrossPromoEntity>()->DefaultScrollIndex; }

// The result is true in every case; the optional itself is what stays unset until LoadPromos has
// run.
bool CrossPromoManager::TryGetCrossPromoPositions(std::optional<std::vector<int>>& positions) const {
    positions = promoPositions;
    return true;
}

Routine CrossPromoManager::WaitForCrossPromo() {
    if (!hasLanguageUpdate) co_return;
    co_await Seconds(MaxCrossPromoLoadDelay);
    // Cleared after the wait, so a caller arriving during that second waits as well.
    hasLanguageUpdate = false;
}

}  // namespace Tavo::Plimsy
