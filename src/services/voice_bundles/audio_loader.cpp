/*
 * Finds which version of a voice bundle suits the running app and hands out a shared download for
 * it. `Init` takes the newer of the packaged and the saved version table, then fetches another if
 * remote configuration announces a higher revision. `GetAssetBundle` looks up the version there,
 * tries the bundles in memory, and only then joins or starts a download, whose result goes into
 * that memory cache. All of this state is shared by the whole program and has no lock.
 */
#include "services/voice_bundles/audio_loader.h"

#include <map>

#include "services/config/app_config.h"
#include "services/downloads/asset_bundle_cache.h"
#include "services/prefs/local_prefs.h"
#include "services/remote_config/remote_config.h"
#include "services/settings/app_settings.h"
#include "services/storage/client.h"
#include "services/storage/file_loader.h"
#include "services/voice_bundles/version_table.h"

namespace Tavo::ToolKit::AudioLoader {

namespace Debug = FileStorage::Debug;

namespace {

std::optional<VersionTable> audioVersions;
/// By address; a handle stays for the rest of the run.
std::map<std::string, Ref<DownloadingProgress>> allDownloadingProgresses;
AssetBundleCache assetBundleRAMCache;
bool isInited = false;
bool isUpdated = false;

// Without a table this is 0, so any announced revision above 0 starts a fetch.
int CurrentRevision() { return audioVersions ? audioVersions->VersionOfFile() : 0; }

Version RunningAppVersion() {
    const std::string text = AppSettings::Instance()->appInfo.BundleVersion();
    const Version full = Version::Parse(text).value_or(AppInformation::GetAppVersion(text));
    // Keeps three parts and lifts a negative build to 0, so that {2, 5, -1} is looked up as {2, 5,
    // 0}.
    return {full.Major, full.Minor, std::max(full.Build, 0)};
}

void ReadLocalVersionFiles() {
    if (const auto packaged = AudioVersionsEditor::GetVersionConfig())
        audioVersions = VersionTable::CacheAppBundleVersions(*packaged);
    auto saved = VersionTable::Parse(LocalPrefs::GetBy(ConfigVersionKey).value_or(""));
    // The saved table must be strictly newer: with packaged revision 7, a saved 7 is ignored and a
    // saved 8 wins. Without a packaged table, any saved one that parses is taken.
    if (!saved || (audioVersions && CurrentRevision() >= saved->VersionOfFile())) return;
    audioVersions = std::move(saved);
    Debug::Log({"Loaded AL config file from prefs"});
}

void OnLoadedNewConfig(const RestResponse& response) {
    const auto refuse = [&](std::string_view reason) {
        Debug::LogError({"AudioLoader: OnLoadedNewConfig(): Load error! ", reason, "\nUrl: '", response.Url(), "'"});
    };
    if (response.IsError()) return refuse(response.ErrorMessage());

    const std::string& content = response.Content();
    // Drops whatever stands before the first brace. Without a brace, `find` gives `npos`, which
    // `min` cuts to the size, so the text becomes empty instead of `substr` throwing.
    const std::string json = content.substr(std::min(content.find('{'), content.size()));
    auto loaded = VersionTable::Parse(json);
    if (!loaded) return refuse("no data! Check content !");
    // An equal revision is accepted. A refusal leaves the current table and `isUpdated` as they
    // were.
    if (loaded->VersionOfFile() < CurrentRevision()) return refuse("File loaded but it has older version!");

    audioVersions = std::move(loaded);
    isUpdated = true;
    // Saved without the dropped prefix, in the form that `ReadLocalVersionFiles` parses at the
    // next start.
    LocalPrefs::SetValue(ConfigVersionKey, json);
    LocalPrefs::Save();
    Debug::Log({"AudioLoader: OnLoadedNewConfig(): config was loaded and updated. Now version is: ",
                ToText(CurrentRevision())});
}

void UpdateRemoteSettingsValue() {
    if (CurrentRevision() < RemoteConfig::GetInteger(VrkAnalyticsKey("al", "configVersion").SetStore())) {
        Debug::Log({"Detected new version of AL config file: Start loading..."});
        FileLoader::GetTextBlob(FileLoader::LoadSet::AUDIO_LOADER, OnLoadedNewConfig, BasePath() + FileName);
    } else {
        Debug::Log({"AL used newest version of AL config file"});
        isUpdated = true;
    }
}

void OnBundleDownloaded(const Ref<DownloadingProgress>& download) {
    assetBundleRAMCache.Add(download->Name(), download->result);
}

Ref<DownloadingProgress> LoadingError(std::string_view reason) {
    Debug::LogError({"AudioLoader: GetAssetBundle(): Loading error!!! ", reason});
    return nullptr;
}

Ref<DownloadingProgress> Download(const BundleVersion& identity, int version, int attempts, float attemptsDelay) {
    // The version is part of the stored name: "intro" in version 3 is requested as "intro_3".
    const std::string objectName = identity.name + "_" + ToText(version);
    // Holds its own copy of the path, because the download keeps this function for later attempts,
    // after `Download` has returned.
    const auto createRequest = [path = BasePath() + objectName] { return CreateRestRequest(path, BundleHash, 0); };
    const auto request = createRequest();
    if (!request) {
        Debug::LogError({"AudioLoader: GetAssetBundle: Can't create request for bundle: ", objectName});
        return nullptr;
    }
    // A reference into the map: a new address gets an empty handle here, and the assignment below
    // fills that same entry.
    Ref<DownloadingProgress>& download = allDownloadingProgresses[request->Request().Url()];
    // An abandoned download would never answer, so it makes way for a new one.
    if (download && !(download->IsStopped() && !download->isDone)) {
        Debug::Log({"AudioLoader: GetAssetBundle: Bundle is in loading process : ", identity.name});
        return download;
    }
    Debug::Log({"AudioLoader: GetAssetBundle: Start loading bundle ", identity.name});
    download = New<DownloadingProgress>(request, identity, createRequest, attempts, attemptsDelay);
    // Subscribed once, where the download is made; callers who join it later add no second
    // subscription.
    download->OnComplited.Subscribe(OnBundleDownloaded);
    return download;
}

}  // namespace

void Init() {
    // The flag is set before the work starts, so a nested call returns at once.
    if (std::exchange(isInited, true)) return;
    ReadLocalVersionFiles();
    // Clears the subscription of an earlier `Init`, which would otherwise run the update twice
    // after `SetIsInited(false)`.
    RemoteConfig::Initialized.Unsubscribe(&isInited);
    RemoteConfig::Initialized.Subscribe(&isInited, UpdateRemoteSettingsValue);
    // Checks the values that are there already, without waiting for the event.
    UpdateRemoteSettingsValue();
    Debug::Log({"AudioLoader: Init: Current AL config file version: ", ToText(CurrentRevision())});
}

bool IsInited() { return isInited; }
void SetIsInited(bool value) { isInited = value; }

bool IsUpdated() { return isUpdated; }
void SetIsUpdated(bool value) { isUpdated = value; }

std::string BasePath() {
    return Format("{0}/{1}/{2}/{3}/audio/", Client::AppFilesContainer(), AppConfig::BuildModeContainer,
                  AppSettings::Instance()->appInfo.appTag, PrjSettings::Instance()->ActivePlatformSettings().AppStore);
}

int GetBundleVersion(const std::string& bundleName) {
    if (!audioVersions) return VersionTable::NoVersion;
    return audioVersions->GetHighestSupportedBundleVersion(RunningAppVersion(), bundleName);
}

Ref<DownloadingProgress> GetAssetBundle(const std::string& bundleName, int attempts, float attemptsDelay) {
    // Callers need not call `Init` themselves; after the first time this costs only a flag check.
    Init();
    if (bundleName.empty()) return LoadingError("Bundle name is empty.");
    if (!audioVersions) return LoadingError("Can't init AL version file.");
    const int version = GetBundleVersion(bundleName);
    if (version < 0) return LoadingError("No version for bundle '" + bundleName + "'.");

    const BundleVersion identity(bundleName, "", BundleHash.ToString(), 0);
    if (const Ref<AssetBundle> loaded = assetBundleRAMCache.Get(bundleName)) {
        Debug::Log({"AudioLoader: GetAssetBundle: Bundle is in RAM memory: ", bundleName});
        // The new handle already carries the bundle, so no request is made and the attempts and
        // delay play no part.
        return New<DownloadingProgress>(identity, loaded);
    }
    return Download(identity, version, attempts, attemptsDelay);
}

std::shared_ptr<RestRequest> CreateRestRequest(const std::string& path, const Hash128& hash, std::uint32_t crc) {
    return FileLoader::GetAssetBundleRequest(FileLoader::LoadSet::AUDIO_LOADER, path, hash, crc);
}

}  // namespace Tavo::ToolKit::AudioLoader
