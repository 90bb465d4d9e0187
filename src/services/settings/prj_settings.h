#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/enums/toolkit_enums.h"
#include "services/config/brand_config.h"

namespace Tavo::ToolKit {

/// What a build for one platform contains. The running app reads only the store.
struct PrjPlatformSettings {
    static void Describe(Type<PrjPlatformSettings>& type);
    PrjPlatformSettings ShallowCopy() const { return *this; }

    VornAppStore AppStore = VornAppStore::std;
    bool TavoStore = false;
    bool UsingAds = false;
    bool UsingVisualScript = false;
    bool UsingSkinned2d = false;
    bool UsingSprite2d = false;
    bool UsingGalleryScreenshot = false;
    bool UsingFBA = false;
    bool UsingFBDL = false;
    bool VornDebug = false;
    bool FileStorageDebug = false;
    bool TvDebug = false;
    bool PrefsDebug = false;
    bool AnalyticsDebug = false;
};

/// For a settings editor: the build define that is set while a switch has that value.
template <class T>
struct DefineSettingsAttribute {
    std::string Define;
    T Value;
};

/// The same for a switch that is on.
struct BoolSettingsAttribute : DefineSettingsAttribute<bool> {
    explicit BoolSettingsAttribute(std::string define) : DefineSettingsAttribute{std::move(define), true} {}
};

using PrjPlatformSettingsDictionary = SerializableDictionaryBase<VornAppPlatform, PrjPlatformSettings>;

/// The project's record: the brand, and what is built for each platform.
class PrjSettings : public DataAsset {
public:
    static void Describe(Type<PrjSettings>& type);

    /// Throws `MissingObject` until a record has been installed.
    static Ref<PrjSettings> Instance();
    static void Install(Ref<PrjSettings> settings);

    /// Such as "AppSettings_android_google".
    static std::string GetAssetNameToActivePlatform(std::string_view assetName);
    static VornAppPlatform ActiveRuntimePlatform();

    /// Throws when the running platform has no entry.
    const PrjPlatformSettings& ActivePlatformSettings() const { return platformSettings.At(ActiveRuntimePlatform()); }
    void SetActivePlatformSettings(PrjPlatformSettings settings) {
        platformSettings.Set(ActiveRuntimePlatform(), settings);
    }

    VornAppBrand Brand() const { return brand; }
    /// The running app keeps the brand configuration that it started with.
    void SetBrand(VornAppBrand value) { brand = value; }
    /// Build defines are fixed once the app runs.
    void UpdateDefines() {}

    PrjPlatformSettingsDictionary platformSettings;
    /// What a new platform's entry starts from.
    PrjPlatformSettings defaultSettings;

private:
    VornAppBrand brand = VornAppBrand::TAVO;
};

/// Answers with the project record's brand.
class BrandHolder : public IBrandHolder {
public:
    explicit BrandHolder(Ref<PrjSettings> settings) : settings(std::move(settings)) {}
    VornAppBrand Brand() const override { return settings->Brand(); }

private:
    Ref<PrjSettings> settings;
};

}  // namespace Tavo::ToolKit
