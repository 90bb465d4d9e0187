/*
 * Turns a version file into a map sorted by app version and answers which bundle version suits a
 * given app. A file with an unreadable or repeated app version is rejected as a whole, so the
 * lookups work on unique, parsed keys.
 */
#include "services/voice_bundles/version_table.h"

namespace Tavo::ToolKit {

std::optional<VersionTable> VersionTable::CacheAppBundleVersions(const AudioVersions_r1& file) {
    VersionTable table;
    table.versionOfFile = file.VersionOfFile;
    // A file without entries gives an empty table here, while Parse turns it down.
    if (file.IsEmpty()) return table;
    for (const AppBundleVersion& entry : *file.VersionsInfo) {
        const auto version = entry.GetAppVersion();
        if (!version || !table.cachedAppBundleVersions.emplace(*version, entry).second) return std::nullopt;
    }
    return table;
}

std::optional<VersionTable> VersionTable::Parse(std::string_view json) {
    try {
        const auto file = FromJson<AudioVersions_r1>(Json::Parse(json));
        return file.IsEmpty() ? std::nullopt : CacheAppBundleVersions(file);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

Version VersionTable::GetHighestSupportedAppVersion(const Version& maxVersion, bool includeMaxVersion) const {
    const auto& entries = cachedAppBundleVersions;
    const auto tooHigh = includeMaxVersion ? entries.upper_bound(maxVersion) : entries.lower_bound(maxVersion);
    return tooHigh == entries.begin() ? MinVersion : std::max(std::prev(tooHigh)->first, MinVersion);
}

int VersionTable::GetHighestSupportedBundleVersion(const Version& appVersion, std::string_view bundleName) const {
    // With entries 1.0.0 and 2.0.0, app 1.5.0 starts at 1.0.0. Each step excludes the version just
    // searched, so the loop moves strictly down to MinVersion; a version above that came from the
    // map, so at() finds it.
    for (Version version = GetHighestSupportedAppVersion(appVersion, true); version > MinVersion;
         version = GetHighestSupportedAppVersion(version, false)) {
        for (const BundleVersions& bundle : cachedAppBundleVersions.at(version).BundleVersions)
            if (bundle.Name == bundleName) return bundle.Version;
    }
    return NoVersion;
}

}  // namespace Tavo::ToolKit
