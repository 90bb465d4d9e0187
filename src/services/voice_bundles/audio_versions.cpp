/*
 * Describes the voice version file to the type system and checks its content before use.
 * `ErrorCheck` gives the first problem as text, or an empty text when there is none; app versions
 * are checked before the bundles listed under them. `AudioVersionsEditor::Instance` loads the
 * asset for the active platform once and keeps it.
 */
#include "services/voice_bundles/audio_versions.h"

#include <algorithm>
#include <span>

#include "services/settings/config_asset_creator.h"
#include "services/settings/prj_settings.h"

namespace Tavo::ToolKit {
namespace {

using Entries = std::span<const AppBundleVersion>;

// Spelled out as ASCII ranges, so the answer does not change with the locale.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string CheckAppVersions(Entries entries) {
    for (const AppBundleVersion& entry : entries) {
        if (entry.AppVersion.empty()) return "Empty version field!";
        // Anything below 1.0 is refused, such as 0.9.
        if (entry.GetAppVersion() < Version{1, 0}) return "Version '" + entry.AppVersion + "' is not correct!";
    }
    // Compares the parsed versions, not their text. Each entry finds itself once, so only a count
    // above 1 means a copy.
    for (const AppBundleVersion& entry : entries)
        if (std::ranges::count(entries, entry.GetAppVersion(), &AppBundleVersion::GetAppVersion) > 1)
            return "Version '" + entry.AppVersion + "' has copy!";
    return {};
}

std::string CheckBundles(Entries entries) {
    for (const AppBundleVersion& entry : entries)
        if (entry.BundleVersions.empty()) return "Empty bundle version information for version: " + entry.AppVersion;
    for (const AppBundleVersion& entry : entries) {
        for (const BundleVersions& bundle : entry.BundleVersions) {
            if (bundle.Name.empty()) return "Empty bundle name!";
            if (!std::ranges::all_of(bundle.Name, IsNameCharacter))
                return "'" + bundle.Name + "' Name must contain only letters, numbers and '_'";
            // Names must be unique within one app version only; the same bundle may appear again
            // under another.
            if (std::ranges::count(entry.BundleVersions, bundle.Name, &BundleVersions::Name) > 1)
                return "Bundle with name '" + bundle.Name + "' has copy!";
        }
    }
    return {};
}

}  // namespace

void BundleVersions::Describe(Type<BundleVersions>& type) {
    type.Field("Name", &BundleVersions::Name).Field("Version", &BundleVersions::Version);
}

void AppBundleVersion::Describe(Type<AppBundleVersion>& type) {
    type.Field("AppVersion", &AppBundleVersion::AppVersion).Field("BundleVersions", &AppBundleVersion::BundleVersions);
}

void AudioVersions_r1::Describe(Type<AudioVersions_r1>& type) {
    type.Field("VersionOfFile", &AudioVersions_r1::VersionOfFile)
        .Field("VersionsInfo", &AudioVersions_r1::VersionsInfo);
}

std::string AudioVersions_r1::ErrorCheck() const {
    // Must come first, since the checks below dereference the list.
    if (!VersionsInfo || VersionsInfo->empty()) return "Empty version info!!!";
    const std::string problem = CheckAppVersions(*VersionsInfo);
    // Bundles are looked at only once the app versions have passed.
    return problem.empty() ? CheckBundles(*VersionsInfo) : problem;
}

void AudioVersionsEditor::Describe(Type<AudioVersionsEditor>& type) {
    type.Field("ErrorMessage", &AudioVersionsEditor::ErrorMessage)
        .Field("audioVersions", &AudioVersionsEditor::audioVersions);
}

std::string AudioVersionsEditor::AssetFullName() { return PrjSettings::GetAssetNameToActivePlatform(assetName); }

Ref<AudioVersionsEditor> AudioVersionsEditor::Instance() {
    // Kept for the whole run. If loading throws, an empty object takes its place and is kept too,
    // so later calls do not try to load again.
    static Ref<AudioVersionsEditor> instance;
    try {
        if (!instance)
            instance = ConfigAssetCreator::CreateFromResources<AudioVersionsEditor>(subPath, AssetFullName());
    } catch (const std::exception&) {
        instance = New<AudioVersionsEditor>();
    }
    return instance;
}

}  // namespace Tavo::ToolKit
