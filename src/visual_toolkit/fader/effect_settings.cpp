/*
 * Loads the effect defaults for the active platform and names their asset, with both the suffix
 * and the full name taken from the project's settings.
 */
#include "visual_toolkit/fader/effect_settings.h"

#include "services/settings/config_asset_creator.h"
#include "services/settings/prj_settings.h"

namespace Tavo::ToolKit {

void EffectSettings::Describe(Type<EffectSettings>& type) {
    type.Field("fading", &EffectSettings::fading)
        .Field("parentalGateBackScreen", &EffectSettings::parentalGateBackScreen)
        .Field("crossPromoBannerBackScreen", &EffectSettings::crossPromoBannerBackScreen);
}

std::string EffectSettings::AssetNameSuffix() { return PrjSettings::GetAssetNameToActivePlatform(""); }

std::string EffectSettings::AssetFullName() { return PrjSettings::GetAssetNameToActivePlatform(assetName); }

Ref<EffectSettings> EffectSettings::GetEffectSettings() {
    // Building the name can throw as well as loading, so both stand inside the try, and callers
    // get a record of defaults instead.
    try {
        return ConfigAssetCreator::CreateFromResources<EffectSettings>(subPath, AssetFullName(), ".asset");
    } catch (const std::exception&) {
        return New<EffectSettings>();
    }
}

}  // namespace Tavo::ToolKit
