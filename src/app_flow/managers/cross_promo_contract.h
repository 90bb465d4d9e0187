#pragma once

#include <optional>
#include <vector>

#include "engine/core/routine.h"

namespace Tavo::Plimsy {

/// Knows where in the character carousel other apps may be shown.
class ICrossPromoManager {
public:
    virtual ~ICrossPromoManager() = default;

    virtual void LoadPromos() = 0;
    /// `positions` is absent until `LoadPromos` has run.
    virtual bool TryGetCrossPromoPositions(std::optional<std::vector<int>>& positions) const = 0;
    /// Makes the next `WaitForCrossPromo` give the promotions a moment to follow a change of language.
    virtual void ReloadCrossPromoIfNeeded() = 0;
    virtual Routine WaitForCrossPromo() = 0;
    virtual void NotifyMiniGameLaunched() = 0;
};

}  // namespace Tavo::Plimsy
