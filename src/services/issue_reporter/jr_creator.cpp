/*
 * Creates the reporter's controller from the packaged JrDataContainer asset. WhenCreated loads the
 * asset; WhenStarted checks isEnabled, instantiates the template and passes it the settings
 * through Init. The static IsInitialized is shared by all creators and makes later ones remove
 * themselves.
 */
#include "services/issue_reporter/jr_creator.h"

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "services/issue_reporter/jr_controller.h"
#include "services/issue_reporter/jr_remote_settings.h"

namespace Tavo::ToolKit::JiraReporter {
namespace {

void SetReporterEnabled(bool enabled) {
    static Ref<JrDataContainer> kept;  // An asset that nobody holds may be unloaded, and the change with it.
    kept = Resources::Load<JrDataContainer>(JrDataContainer::ResourceName);
    if (kept) kept->isEnabled = enabled;
}

}  // namespace

void JrDataContainer::Describe(Type<JrDataContainer>& type) {
    type.Field("serverUrl", &JrDataContainer::serverUrl)
        .Field("teamIdentifier", &JrDataContainer::teamIdentifier)
        .Field("controllerTemplate", &JrDataContainer::controllerTemplate)
        .Field("settings", &JrDataContainer::settings)
        .Field("isEnabled", &JrDataContainer::isEnabled);
}

void JrCreator::DisableJiraReporter() { SetReporterEnabled(false); }

void JrCreator::EnableJiraReporter() { SetReporterEnabled(true); }

void JrCreator::WhenCreated() {
    // WhenStarted will destroy this object, so it needs no asset.
    if (IsInitialized) return;
    dataContainer = Resources::Load<JrDataContainer>(JrDataContainer::ResourceName);
    if (!dataContainer) throw MissingObject("dataContainer: Cant load or not found Asset from Resources");
}

void JrCreator::WhenStarted() {
    if (IsInitialized) return Destroy(sceneObject());
    // The flag is read only now, so a change made after creation still counts. While disabled,
    // IsInitialized stays false and a later creator can still make the reporter.
    if (!dataContainer || !dataContainer->isEnabled) return;
    const JrRemoteSettings remote(dataContainer->serverUrl, dataContainer->settings, dataContainer->teamIdentifier);
    Instantiate(dataContainer->controllerTemplate)->Init(remote.Settings);
    // Set last, so that a throw above leaves later creators free to try.
    IsInitialized = true;
}

}  // namespace Tavo::ToolKit::JiraReporter
