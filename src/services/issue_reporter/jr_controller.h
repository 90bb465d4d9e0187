#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/issue_reporter/collectors.h"
#include "services/issue_reporter/forms.h"
#include "services/issue_reporter/jr_extensions.h"

namespace Tavo {
class Canvas;
}

namespace Tavo::ToolKit::JiraReporter {

/// Leads a tester from a screenshot through the login to a filed report. It outlives scenes.
class JrController : public Component {
public:
    static void Describe(Type<JrController>& type);

    /// From here on the engine's log is collected.
    void Init(SettingsData newSettings);
    /// Hides all forms.
    void Reset();

    // For the forms' buttons.
    void TakeScreenshotAndLogin() { StartRoutine(TakeScreenshotAndLoginRoutine()); }
    void Login() { StartRoutine(LoginRoutine()); }
    void SendReport();
    void CancelLogin() { LoginUI->Hide(); }
    void CancelReporting() { ReportUI->Hide(); }

    std::string BaseRestUrl;
    Ref<Canvas> MainCanvas;
    Ref<MessageForm> MessageUI;
    Ref<LoginForm> LoginUI;
    Ref<ReportForm> ReportUI;
    SettingsData Settings;

private:
    Routine TakeScreenshotAndLoginRoutine();
    Routine LoginRoutine();
    Routine FetchProjectDataRoutine();
    Routine SendIssuePost(Issue issue, ReportData report);
    Routine ShowFailure(std::string message);

    void ShowMessage(std::string message);
    int BugTypeId() const;
    std::string AssigneeId() const;
    Attachments Collect(const ReportData& report);
    void HandleSceneManagerOnSceneLoaded();

    TrackerConnection connection;
    TrackerSettings tracker;
    std::optional<JrEngineLog> engineLog;
    EnginePrefsLogData enginePrefsLogData;
    LocalPrefsLogData localPrefsLogData;
    ProjectData projectData;
    bool isTesterSelected = false;
    bool isDataFetched = false;
};

}  // namespace Tavo::ToolKit::JiraReporter
