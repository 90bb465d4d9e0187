/*
 * Holds the one adopted configuration, in memory and in the local preferences, and loads another
 * when the wanted version changes. `Init` adopts the saved copy if it was made for the same app
 * version, then requests the file unless that copy is exactly the wanted one. A response either
 * leads to a retry or is saved and adopted, which raises `OnUpdated`.
 */
#include "legacy_app/content_shell/config_manager.h"

#include "foundation/threading/routine_helper.h"
#include "legacy_app/content_shell/remote_settings_manager.h"
#include "services/app_state/app_state.h"
#include "services/prefs/local_prefs.h"
#include "services/storage/file_loader.h"

namespace Tavo::ToolKit::Legacy::ConfigManager {
namespace {

using RemoteSettingsManager::CompatibleVersion;
using RemoteSettingsManager::ConfigVersion;

constexpr float SecondsAfterFailedRequest = 2;
constexpr float SecondsAfterUnreadableFile = 4;

Status status = Status::none;
std::optional<BundleVersions> record;
std::string recordAppVersion;

void LoadConfigFile();

// Both versions must match. A saved file 4 for app version 1.2.0 is adopted while file 5 is
// wanted, but it does not count as wanted here, so the load still follows.
bool HasWantedRecord() {
    return record && recordAppVersion == CompatibleVersion().AppVersionString() &&
           record->VersionOfFile == CompatibleVersion().configVersion;
}

// The record and the status are set before the event, so listeners that ask this namespace already
// see the new state.
void Adopt(const BundleVersions& adopted, std::string appVersion) {
    record = adopted;
    recordAppVersion = std::move(appVersion);
    status = Status::ready;
    OnUpdated.RaiseGuarded(adopted);
}

void AdoptSavedCopy() {
    const std::string appVersion = CompatibleVersion().AppVersionString();
    if (LocalPrefs::GetBy(PREFSAPPVERSIONKEY) != appVersion) return;
    if (const auto saved = BundleVersions::Parse(LocalPrefs::GetBy(PREFSCONFIGKEY).value_or("")))
        Adopt(*saved, appVersion);
}

// The retry runs `LoadConfigFile` from the start, which reads the wanted version anew and so
// follows a choice that changed during the wait.
void RetryAfter(float seconds) {
    if (const auto appState = AppState::Instance())
        appState->StartRoutine(RoutineHelper::WaitThenCallback(seconds, LoadConfigFile));
}

void OnConfigFileLoaded(const RestResponse& response, const ConfigVersion& requested) {
    const std::string& text = response.Content();
    if (response.IsError() || text.empty()) return RetryAfter(SecondsAfterFailedRequest);
    const auto loaded = BundleVersions::Parse(text);
    if (!loaded) return RetryAfter(SecondsAfterUnreadableFile);

    LocalPrefs::SetBy(PREFSAPPVERSIONKEY, requested.AppVersionString());
    // The text has been parsed by now, which proves that it contains a '{', so `find` cannot fail
    // here.
    LocalPrefs::SetBy(PREFSCONFIGKEY, text.substr(text.find('{')));
    LocalPrefs::Save(true);
    Adopt(*loaded, requested.AppVersionString());
    // While a load is under way `Update` starts no other, so a choice that changed in the meantime
    // is caught up with here. The comparison is with the requested version and not with the file's
    // own number, so a file with an unexpected number is not requested over and over.
    if (requested != CompatibleVersion()) Update();
}

void LoadConfigFile() {
    const ConfigVersion requested = CompatibleVersion();
    if (!requested.appVersion) {
        // The choice was withdrawn while a retry waited.
        status = record ? Status::ready : Status::none;
        return;
    }
    status = Status::updating;
    FileLoader::GetTextBlob(
        FileLoader::LoadSet::SHELL,
        [requested](const RestResponse& response) { OnConfigFileLoaded(response, requested); },
        PathUtil::GetConfigPath());
}

}  // namespace

void Init() {
    // Without a suitable version the status stays `none`, so a later call can still do the work.
    if (status != Status::none || !CompatibleVersion().appVersion) return;
    status = Status::updating;
    AdoptSavedCopy();
    if (!HasWantedRecord()) LoadConfigFile();
}

void Update() {
    if (!CompatibleVersion().appVersion) return;
    Init();
    // After a first `Init` the record is either the wanted one or being loaded, so this line
    // matters for choices that change later.
    if (!HasWantedRecord() && status != Status::updating) LoadConfigFile();
}

Status ConfigStatus() { return status; }

const std::optional<BundleVersions>& bundleVersions() {
    // The result can still be empty after `Init`, when no version suits or the file has not
    // arrived yet.
    if (!record) Init();
    return record;
}

const std::string& configAppVersion() { return recordAppVersion; }

}  // namespace Tavo::ToolKit::Legacy::ConfigManager
