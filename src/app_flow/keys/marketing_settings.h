#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum_info.h"

namespace Tavo::Plimsy {

/// What a demonstration build shows of the child's hand.
enum class MarketingOption { None, Touch, TouchAndPencil };
TAVO_ENUM(MarketingOption, None, Touch, TouchAndPencil)

/// Says whether this build is made for demonstrations, which no pop-up may interrupt.
class MarketingSettings : public DataAsset {
public:
    static void Describe(Type<MarketingSettings>& type);

    /// The packaged settings, or empty ones when there are none.
    static Ref<MarketingSettings> Instance();

    MarketingOption Option = MarketingOption::None;
};

}  // namespace Tavo::Plimsy
