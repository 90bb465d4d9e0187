/*
 * Keeps the registry of the publisher's apps in memory and replaces it when remote configuration
 * announces another version. Waking loads the saved state and indexes it by tag; a remote update
 * then goes from version check to download to ProcessRequestResponse, which swaps the state once
 * the new one is on disk. The tag and id queries read the index `apps`, a copy built from `state`,
 * so a change of `state` has to be followed by UpdateAppLinks.
 */
#include "services/apps_registry/apps_identifiers_contoller.h"

#include "foundation/threading/engine_dispatcher.h"
#include "services/app_state/app_state.h"
#include "services/remote_config/remote_config.h"
#include "services/settings/app_settings.h"
#include "services/storage/file_loader.h"

namespace Tavo::ToolKit {
namespace {

const ILog& Log() { return LogFactory::CreateFor<AppsIdentifiersContoller>(); }

}  // namespace

void AppsIdentifiersContoller::AddToInitialization() {
    AppState::AppsIdentifiersContollerInitialization.Subscribe([] { Run(false); });
}

// The saved state comes first because HandleRemoteUpdate compares the announced version with it,
// and lookups by tag work from then on without a network.
void AppsIdentifiersContoller::DoAwake() {
    state = AppsIdentifiersState::CreateInstanceFromSavedData();
    UpdateAppLinks();
    // The client may have been initialized before this object woke, so that case is handled here;
    // the subscription serves later events.
    if (RemoteConfig::IsInitialized()) HandleRemoteUpdate();
    RemoteConfig::ClientInitialized.Subscribe(this, [this](Source) {
        // The event only queues the work. `self` is tested when the work runs, since the
        // controller may be gone by then.
        EngineDispatcher::Dispatch([self = Ref<AppsIdentifiersContoller>(this)] {
            if (self) self->HandleRemoteUpdate();
        });
    });
}

void AppsIdentifiersContoller::DoDestroy() { RemoteConfig::ClientInitialized.Unsubscribe(this); }

// Compares for difference, not for a higher number: with version 5 saved, an announced 7 and an
// announced 3 both lead to a download. An empty registry has version 0, so any positive number
// makes it fetch.
void AppsIdentifiersContoller::HandleRemoteUpdate() {
    const VrkAnalyticsKey remoteConfigKey("ai", "configVersion");
    const int version = RemoteConfig::GetInteger(remoteConfigKey);
    if (version <= 0)
        return Log().Warning(
            "Remote Config update failed; can not process value. Key = {0}. No further actions required.",
            remoteConfigKey);
    if (version == state.CodeVersion())
        return Log().Info(
            "received Remote Config update. Key = {0}, value = {1}. Value is the same as the one saved "
            "previously, no further actions required.",
            remoteConfigKey, version);

    Log().Info(
        "received Remote Config update. Key = {0}, value = {1}. Saved instance is of v {2}, so we'll proceed "
        "with config file update.",
        remoteConfigKey, version, state.CodeVersion());
    Log().Info("requesting config at {0}", AppsIdentifiersState::RemoteUri());
    // Carries the announced version along with the request, so that the answer is checked against
    // what was asked for and not against a value that changed meanwhile.
    const auto process = [self = Ref<AppsIdentifiersContoller>(this), version](const RestResponse& response) {
        if (self) self->ProcessRequestResponse(response, version);
    };
    FileLoader::GetTextBlob(FileLoader::LoadSet::CROSS_PROMO, process, AppsIdentifiersState::RemoteUri());
}

// Each early return leaves `state` and `apps` as they were. The saved version then still differs
// from the announced one, so the next remote update requests the file again.
void AppsIdentifiersContoller::ProcessRequestResponse(const RestResponse& response, int requestedVersion) {
    const std::string& url = response.Url();
    if (response.IsError())
        return Log().Error("received server response with error. {0}. Url: {1}", response.ErrorMessage(), url);

    auto received = AppsIdentifiersState::CreateFromServerResponse(response.Content());
    if (!received) return Log().Error("received server response. Can not process file content. Url: {0}", url);
    // The file names its own version. If 7 was announced and the server still delivers 6, the
    // content is dropped before it reaches the disk.
    if (received->CodeVersion() != requestedVersion)
        return Log().Warning(
            "received server response. Version on server ({0}) is different from the requested one ({1}). Url: {2}",
            received->CodeVersion(), requestedVersion, url);
    // Saving comes before the swap: if the write fails, memory and disk both stay on the old
    // registry instead of drifting apart.
    if (!received->SaveToFile()) return Log().Error("failed to save new data to the device. Url: {0}", url);

    state = std::move(*received);
    UpdateAppLinks();
    Log().Info("successfully updated from server (new version is {0})", requestedVersion);
}

// Rebuilds the index, then gives the running app the current tag that the registry lists for its
// id. Without an entry for that id, the app keeps the tag it has.
void AppsIdentifiersContoller::UpdateAppLinks() {
    apps = state.TagIdentifiers();
    AppInformation& thisApp = AppSettings::Instance()->appInfo;
    if (const AppIdentifierInfo* entry = GetAppEntryById(thisApp.AppId())) thisApp.UpdateAppTag(entry->CurrentTag());
}

// An empty tag is refused before the lookup, because an entry that has no tag would be indexed
// under the empty string.
const AppIdentifierInfo* AppsIdentifiersContoller::TryGetAppInfoByTag(const std::string& appTag) const {
    return appTag.empty() ? nullptr : apps.Find(appTag);
}

bool AppsIdentifiersContoller::HasCurrentPlatformEntry(const std::string& appTag) const {
    const AppIdentifierInfo* app = TryGetAppInfoByTag(appTag);
    return app && app->HasCurrentPlatformEntry();
}

// False means either an unknown tag or an app that is not installed. The entry remembers the
// device's answer, and an alias has an entry, and so an answer, of its own.
bool AppsIdentifiersContoller::IsInstalled(const std::string& appTag, bool forceCheck) const {
    const AppIdentifierInfo* app = TryGetAppInfoByTag(appTag);
    return app && app->IsInstalled(forceCheck);
}

const AppIdentifierInfo* AppsIdentifiersContoller::GetAppEntryById(const std::string& appId) const {
    // Apps without a package name have an empty id, so an empty argument would otherwise match the
    // first of them.
    if (appId.empty()) return nullptr;
    for (const auto& [tag, app] : apps)
        if (app.AppId() == appId) return &app;
    return nullptr;
}

}  // namespace Tavo::ToolKit
