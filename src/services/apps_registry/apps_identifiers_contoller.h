#pragma once

#include "foundation/singletons/global_singleton.h"
#include "services/apps_registry/apps_identifiers_state.h"
#include "services/storage/rest/response.h"

namespace Tavo::ToolKit {

/// Answers questions about the publisher's apps, and fetches the registry that remote configuration announces.
/// An entry that it hands out is valid until the frame ends; an unknown tag or id gives null or false.
class AppsIdentifiersContoller : public GlobalSingletonBehaviour<AppsIdentifiersContoller> {
public:
    /// Has the controller made in the first step of the start-up sequence.
    static void AddToInitialization();

    const AppIdentifierInfo* TryGetAppInfoByTag(const std::string& appTag) const;
    bool HasCurrentPlatformEntry(const std::string& appTag) const;
    bool IsInstalled(const std::string& appTag, bool forceCheck = false) const;

    const AppIdentifierInfo* GetAppEntryById(const std::string& appId) const;
    const AppIdentifierInfo* GetAppIdentifierInfoById(const std::string& appId) const { return GetAppEntryById(appId); }
    const std::vector<AppIdentifierInfo>& GetAppIdentifiers() const { return state.Identifiers(); }

private:
    void DoAwake() override;
    void DoDestroy() override;
    void HandleRemoteUpdate();
    void ProcessRequestResponse(const RestResponse& response, int requestedVersion);
    void UpdateAppLinks();

    AppsIdentifiersState state;
    AppsIdentifiersState::AppsByTag apps;
};

}  // namespace Tavo::ToolKit
