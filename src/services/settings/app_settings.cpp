/*
 * Holds the one installed app record, shared by the callers of `Instance`, and loads it under a
 * name built from platform and store. `Install` has to run first.
 */
#include "services/settings/app_settings.h"

#include "services/settings/config_asset_creator.h"

namespace Tavo::ToolKit {
namespace {

Ref<AppSettings> instance;

}  // namespace

void AppSettings::Describe(Type<AppSettings>& type) {
    type.Field("ui", &AppSettings::ui).Field("appInfo", &AppSettings::appInfo);
}

Ref<AppSettings> AppSettings::Instance() {
    if (!instance) throw MissingObject("AppSettings not installed");
    return instance;
}

void AppSettings::Install(Ref<AppSettings> settings) { instance = std::move(settings); }

// Fills up an incomplete language table first, so this query can change the record.
bool AppSettings::IsSupportLocalization(VornAppUILang lang) {
    const bool* supported = ui.SupportedLang().Find(lang);
    return supported && *supported;
}

Ref<AppSettings> AppSettingsFactory::Create() const {
    using namespace ConfigAssetCreator;
    // Throws when no project record is installed, as the name depends on its store.
    AppSettings::Install(CreateFromResources<AppSettings>(SettingsFolder, AppSettings::AssetFullName()));
    return AppSettings::Instance();
}

}  // namespace Tavo::ToolKit
