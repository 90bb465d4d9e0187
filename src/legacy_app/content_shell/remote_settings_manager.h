#pragma once

#include <optional>
#include <string>

#include "services/downloads/bundle_info.h"
#include "services/settings/version.h"

namespace Tavo::ToolKit::Legacy {

/// Knows which published configuration suits this version of the app. A remote text lists the choices, such as
/// "1.0.0 3;1.2.0 5": each an app version, and the version of its configuration.
namespace RemoteSettingsManager {

/// The remote key, and the local preference that keeps the last text that was accepted.
inline constexpr const char* SETTINGS_KEY = "SHELLCONFIG";

/// One of the choices.
struct ConfigVersion {
    /// The first three numbers of the app version, with 0 for one that is missing.
    std::string AppVersionString() const;
    std::string ToLogStr() const;
    bool operator==(const ConfigVersion&) const = default;

    /// Absent when nothing suits.
    std::optional<Version> appVersion;
    int configVersion = 0;
};

/// The last choice before the first that is newer than the app. Nothing when the text has no valid choice at all.
std::optional<ConfigVersion> ChooseVersion(std::string_view text, const Version& running);

void Init();
void UpdateInfo();
/// Takes the choice from the text and, when that is another than before, has the configuration updated.
void ParseVersions(const std::string& text);

const ConfigVersion& CompatibleVersion();
inline std::optional<Version> GetCompatibleAppVersion() { return CompatibleVersion().appVersion; }
inline std::string GetCompatibleAppVersionString() { return CompatibleVersion().AppVersionString(); }
inline int GetCompatibleConfigVersion() { return CompatibleVersion().configVersion; }
inline int GetConfigVersion() { return GetCompatibleConfigVersion(); }

}  // namespace RemoteSettingsManager

/// Where the shell's files lie in the object storage.
namespace PathUtil {

inline constexpr const char* filename = "config.json";
inline constexpr const char* BuildMode = "release";

/// "shell/<store>/<app tag>/"
std::string basePath();
/// That, and "<compatible app version>/release/".
std::string appPath();
std::string GetConfigPath();
/// Nothing for a bundle without a name.
std::optional<std::string> GetBundlePath(const BundleInfo& info);

}  // namespace PathUtil

}  // namespace Tavo::ToolKit::Legacy
