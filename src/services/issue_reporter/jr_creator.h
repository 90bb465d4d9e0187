#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/issue_reporter/reporter_data.h"

namespace Tavo::ToolKit::JiraReporter {

class JrController;

/// The reporter's packaged settings.
class JrDataContainer : public DataAsset {
public:
    static constexpr const char* ResourceName = "JrDataContainer";

    static void Describe(Type<JrDataContainer>& type);

    /// The address of the remote-settings web app.
    std::string serverUrl;
    TeamIdentifier teamIdentifier = TeamIdentifier::None;
    Ref<JrController> controllerTemplate;
    SettingsData settings;
    bool isEnabled = false;
};

/// Makes the reporter, once in a run, if the settings enable it. Later creators destroy their objects.
class JrCreator : public Component {
public:
    static inline bool IsInitialized = false;

    // These hold for the rest of the run, and matter until the reporter has been made.
    static void DisableJiraReporter();
    static void EnableJiraReporter();

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Ref<JrDataContainer> dataContainer;
};

}  // namespace Tavo::ToolKit::JiraReporter
