#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "services/voice_bundles/audio_versions.h"

namespace Tavo::ToolKit {

/// A usable version file, with its entries in the order of their app versions.
class VersionTable {
public:
    /// Entries at or below this are never consulted.
    static constexpr Version MinVersion = {0, 0, 0};
    static constexpr int NoVersion = -1;

    /// None when an app version does not parse or comes twice.
    static std::optional<VersionTable> CacheAppBundleVersions(const AudioVersions_r1& file);
    /// The same from JSON, which must also have "VersionsInfo".
    static std::optional<VersionTable> Parse(std::string_view json);

    int VersionOfFile() const { return versionOfFile; }
    /// `MinVersion` when the file has none that low.
    Version GetHighestSupportedAppVersion(const Version& maxVersion, bool includeMaxVersion) const;
    /// From the highest entry that is not above the app and lists the bundle.
    int GetHighestSupportedBundleVersion(const Version& appVersion, std::string_view bundleName) const;

private:
    int versionOfFile = 0;
    std::map<Version, AppBundleVersion> cachedAppBundleVersions;
};

}  // namespace Tavo::ToolKit
