/*
 * Describes the marketing option as a stored field and provides the one shared settings object.
 */
#include "app_flow/keys/marketing_settings.h"

#include "engine/core/type.h"
#include "services/settings/config_asset_creator.h"

namespace Tavo::Plimsy {

void MarketingSettings::Describe(Type<MarketingSettings>& type) { type.Field("Option", &MarketingSettings::Option); }

Ref<MarketingSettings> MarketingSettings::Instance() {
    static Ref<MarketingSettings> instance;
    // Only the first call loads the asset, and later ones return the same object; an unset result
    // would be asked for again.
    if (!instance) {
        instance = ToolKit::ConfigAssetCreator::CreateFromResources<MarketingSettings>("MarketingSettings/",
                                                                                       "MarketingSettings");
    }
    return instance;
}

}  // namespace Tavo::Plimsy
