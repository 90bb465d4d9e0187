#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "services/settings/version.h"

namespace Tavo::ToolKit {

/// The version of one voice bundle.
struct BundleVersions {
    static void Describe(Type<BundleVersions>& type);

    std::string Name;
    int Version = 0;
};

/// The bundle versions that suit the app from one version on.
struct AppBundleVersion {
    static void Describe(Type<AppBundleVersion>& type);
    std::optional<Version> GetAppVersion() const { return Version::Parse(AppVersion); }

    std::string AppVersion;
    std::vector<ToolKit::BundleVersions> BundleVersions;
};

/// The version file, which says which version of which voice bundle suits which app version.
struct AudioVersions_r1 {
    static void Describe(Type<AudioVersions_r1>& type);

    bool IsEmpty() const { return !VersionsInfo; }
    /// For the file's authors: its first problem, or the empty text.
    std::string ErrorCheck() const;

    /// The file's own revision.
    int VersionOfFile = 0;
    std::optional<std::vector<AppBundleVersion>> VersionsInfo;
};

/// The packaged version file.
class AudioVersionsEditor : public DataAsset {
public:
    static void Describe(Type<AudioVersionsEditor>& type);

    static constexpr const char* appConfigFolderPath = "Assets/AppConfig/";
    static constexpr const char* assetName = "AudioBundleSettings";
    static constexpr const char* subPath = "Settings/";

    static std::string AssetFullName();
    /// Loaded once; an empty record when anything goes wrong.
    static Ref<AudioVersionsEditor> Instance();
    static std::optional<AudioVersions_r1> GetVersionConfig() { return Instance()->audioVersions; }

    bool IsError() const { return !ErrorMessage.empty(); }

    std::string ErrorMessage;
    std::optional<AudioVersions_r1> audioVersions;
};

}  // namespace Tavo::ToolKit
