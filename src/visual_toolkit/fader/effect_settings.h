#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "services/config/screen_params.h"

namespace Tavo::ToolKit {

/// The defaults of the interface's effects, packaged once for each platform and store.
class EffectSettings : public DataAsset {
public:
    static void Describe(Type<EffectSettings>& type);

    static constexpr const char* subPath = "Settings/";
    static constexpr const char* assetName = "EffectSettings";

    /// Such as "_android_google". Both throw until the project's record is installed.
    static std::string AssetNameSuffix();
    static std::string AssetFullName();

    /// The packaged record, or one with the defaults when anything stands in the way.
    static Ref<EffectSettings> GetEffectSettings();

    FadingParams fading;
    BackScreenParams parentalGateBackScreen;
    BackScreenParams crossPromoBannerBackScreen;
};

}  // namespace Tavo::ToolKit
