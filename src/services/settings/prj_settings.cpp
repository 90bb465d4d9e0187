/*
 * Keeps the project's record for the whole process and derives from it the names of the other
 * settings records. `Install` comes before `Instance`, and a name can be built only once a record
 * is installed that has an entry for the running platform. The store in that entry then selects
 * which app and scene records are loaded.
 */
#include "services/settings/prj_settings.h"

#include "engine/core/format.h"
#include "foundation/enums/enum_extensions.h"

namespace Tavo::ToolKit {
namespace {

Ref<PrjSettings> instance;

}  // namespace

void PrjPlatformSettings::Describe(Type<PrjPlatformSettings>& type) {
    type.Field("AppStore", &PrjPlatformSettings::AppStore)
        .Field("TavoStore", &PrjPlatformSettings::TavoStore)
        .Field("UsingAds", &PrjPlatformSettings::UsingAds)
        .Field("UsingVisualScript", &PrjPlatformSettings::UsingVisualScript)
        .Field("UsingSkinned2d", &PrjPlatformSettings::UsingSkinned2d)
        .Field("UsingSprite2d", &PrjPlatformSettings::UsingSprite2d)
        .Field("UsingGalleryScreenshot", &PrjPlatformSettings::UsingGalleryScreenshot)
        .Field("UsingFBA", &PrjPlatformSettings::UsingFBA)
        .Field("UsingFBDL", &PrjPlatformSettings::UsingFBDL)
        .Field("VornDebug", &PrjPlatformSettings::VornDebug)
        .Field("FileStorageDebug", &PrjPlatformSettings::FileStorageDebug)
        .Field("TvDebug", &PrjPlatformSettings::TvDebug)
        .Field("PrefsDebug", &PrjPlatformSettings::PrefsDebug)
        .Field("AnalyticsDebug", &PrjPlatformSettings::AnalyticsDebug);
}

void PrjSettings::Describe(Type<PrjSettings>& type) {
    // The text names are separate from the member names: `brand` goes by "_brand".
    type.Field("_brand", &PrjSettings::brand)
        .Field("platformSettings", &PrjSettings::platformSettings)
        .Field("defaultSettings", &PrjSettings::defaultSettings);
}

Ref<PrjSettings> PrjSettings::Instance() {
    if (!instance) throw MissingObject("PrjSettings not installed");
    return instance;
}

// Replaces the earlier record; those who hold a `Ref` to it keep the old one. After a null,
// `Instance` throws again.
void PrjSettings::Install(Ref<PrjSettings> settings) { instance = std::move(settings); }

VornAppPlatform PrjSettings::ActiveRuntimePlatform() { return EnumExtensions::Platform(); }

std::string PrjSettings::GetAssetNameToActivePlatform(std::string_view assetName) {
    // `Instance` throws without a record, and the lookup throws without an entry.
    // `SceneSettings::GetSceneSettings` catches a `std::exception` from here, while
    // `AppSettingsFactory::Create` lets it through.
    return Format("{0}_{1}_{2}", assetName, ActiveRuntimePlatform(), Instance()->ActivePlatformSettings().AppStore);
}

}  // namespace Tavo::ToolKit
