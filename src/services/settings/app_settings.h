#pragma once

#include "engine/assets/asset.h"
#include "services/settings/app_information.h"
#include "services/settings/prj_settings.h"
#include "services/settings/ui_settings.h"

namespace Tavo::ToolKit {

/// The app's main record, one for each platform and store.
class AppSettings : public DataAsset {
public:
    static void Describe(Type<AppSettings>& type);

    /// Throws `MissingObject` until a record has been installed.
    static Ref<AppSettings> Instance();
    static void Install(Ref<AppSettings> settings);

    static std::string AssetFullName() { return PrjSettings::GetAssetNameToActivePlatform("AppSettings"); }
    static VornAppPlatform ActivePlatform() { return PrjSettings::ActiveRuntimePlatform(); }

    UISettings& UI() { return ui; }
    bool IsSupportLocalization(VornAppUILang lang);

    UISettings ui;
    AppInformation appInfo;
};

/// Loads the running platform's record, and installs it.
class AppSettingsFactory {
public:
    /// The project's record is asked for so that it is installed first: its store is part of the name.
    explicit AppSettingsFactory(const Ref<PrjSettings>&) {}

    Ref<AppSettings> Create() const;
};

}  // namespace Tavo::ToolKit
