#pragma once

#include <memory>
#include <string>

#include "services/downloads/downloading_progress.h"

/// Downloads the voice bundles that suit the running app, going by the newest version file that the device has seen.
namespace Tavo::ToolKit::AudioLoader {

/// The key in `LocalPrefs` of the newest version file.
inline constexpr const char* ConfigVersionKey = "_AL_VERSION";
inline constexpr const char* FileName = "versioncontrol.json";
/// A bundle's version is part of its name, so one cache hash serves them all.
inline constexpr Hash128 BundleHash = {{1, 1, 1, 1}};

/// Reads the version file, and fetches a newer one whenever remote configuration announces it.
void Init();
bool IsInited();
/// Clearing it makes the next `Init` read the version file again.
void SetIsInited(bool value);
/// Whether the current version file is known to be the newest.
bool IsUpdated();
void SetIsUpdated(bool value);

/// The storage folder of the app's voice files, with a slash at its end.
std::string BasePath();
/// -1 when the version file has none for this app.
int GetBundleVersion(const std::string& bundleName);

/// All who ask for the same version share one download. Unset when the bundle cannot be requested.
Ref<DownloadingProgress> GetAssetBundle(const std::string& bundleName, int attempts = 1, float attemptsDelay = 0);

std::shared_ptr<RestRequest> CreateRestRequest(const std::string& path, const Hash128& hash, std::uint32_t crc);

}  // namespace Tavo::ToolKit::AudioLoader
