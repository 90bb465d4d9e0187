#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine_log.h"
#include "engine/core/type.h"
#include "engine/core/type_name.h"
#include "services/settings/version.h"

namespace Tavo::ToolKit {

/// The app's identity: its names, ids and version.
class AppInformation {
public:
    static void Describe(Type<AppInformation>& type);

    static constexpr const char* appConfigFolderPath = "Assets/AppConfig/";

    std::string ProductName() const;
    void SetProductName(std::string value) { productName = std::move(value); }
    static std::string CompanyName();
    static bool IsAndroid() { return true; }

    std::string BundleVersion() const;
    /// Stores the version in its normal form of four numbers.
    void SetBundleVersion(std::string_view value) { bundleVersion = GetAppVersion(value).ToString(); }
    void UpdateBuildVersion(std::string_view newVersion, bool /*alsoInBuild*/ = false) { SetBundleVersion(newVersion); }
    int AssetBundleCode() const { return GetAssetBundleCode(GetAppVersion(BundleVersion())); }

    /// Ends in ".*" while there is no short id.
    std::string BundleIdentifier() const;
    std::string AppId() const { return BundleIdentifier(); }
    std::string AppUrlScheme() const { return BundleIdentifier(); }
    std::string GetLowerInvariantPrefixBundleId() const;

    /// Only fills an empty tag.
    void UpdateAppTag(const std::string& tag);

    /// Four numbers that fit the bundle code; 1.0.0.1 for a text that is no version.
    static Version GetAppVersion(std::string_view text);
    static Version GetVersion(std::string_view text) { return GetAppVersion(text); }
    /// 1.2.3.4 gives 1203004.
    static int GetAppBundleCode(const Version& version);
    static int GetAppBundleCode(std::string_view text) { return GetAppBundleCode(GetAppVersion(text)); }
    static int GetBundleCode(const Version& version) { return GetAppBundleCode(version); }
    /// 1.2.3 gives 1203.
    static int GetAssetBundleCode(const Version& version);
    /// 1000 for a text that has not three or four parts.
    static int GetAssetBundleCode(std::string_view text);

    /// Adds every value of the key's enumeration, each with a new value or with a copy of the given one.
    template <class Dictionary>
    static Dictionary& SetValueForEnumKeys(Dictionary& dictionary, const typename Dictionary::mapped_type& value,
                                           bool createInstance) {
        using Key = typename Dictionary::key_type;
        if constexpr (DescribedEnum<Key>) {
            for (const Key key : EnumValues<Key>())
                dictionary.Add(key, createInstance ? typename Dictionary::mapped_type() : value);
        } else {
            EngineLog::Error("Bad EnumKey: " + ShortTypeName(typeid(Key)));
        }
        return dictionary;
    }

    /// Names the app in storage paths and campaign links.
    std::string appTag;
    std::string prefixBundleId;
    std::string shortBundleId;
    std::string googleProjectNumber;
    bool prerenderedIcon = true;
    bool splitBinary = false;

private:
    std::string productName;
    std::string bundleVersion;
};

}  // namespace Tavo::ToolKit
