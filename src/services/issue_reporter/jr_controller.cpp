/*
 * Runs the reporting sequence as routines: capture the screen, log in, fetch the project's data
 * and send the report. Init must come first, since it supplies the settings and creates the engine
 * log. LoginRoutine fills tracker and connection, which sending needs. After a successful login
 * isTesterSelected lets later reports go straight to the report form, and isDataFetched guards
 * sending. A failed login or sending shows its message for a while and then brings its form back.
 */
#include "services/issue_reporter/jr_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/presenter.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace Tavo::ToolKit::JiraReporter {
namespace {

// In real time, since a tester may well report from a paused game.
constexpr float FailureSeconds = 3;
constexpr float ClosingSeconds = 1;

constexpr float DistanceFromCamera = 2;

}  // namespace

void JrController::Describe(Type<JrController>& type) {
    type.Field("BaseRestUrl", &JrController::BaseRestUrl)
        .Field("MainCanvas", &JrController::MainCanvas)
        .Field("MessageUI", &JrController::MessageUI)
        .Field("LoginUI", &JrController::LoginUI)
        .Field("ReportUI", &JrController::ReportUI)
        .Method("TakeScreenshotAndLogin", &JrController::TakeScreenshotAndLogin)
        .Method("Login", &JrController::Login)
        .Method("SendReport", &JrController::SendReport)
        .Method("CancelLogin", &JrController::CancelLogin)
        .Method("CancelReporting", &JrController::CancelReporting);
}

void JrController::Init(SettingsData newSettings) {
    // Stored before the rest, because the engine log is built from these settings and the forms
    // read them when they start.
    Settings = std::move(newSettings);
    connection = {};
    tracker = {};
    engineLog.emplace(Settings);
    enginePrefsLogData = {};
    localPrefsLogData = {};
    projectData = {};
    isTesterSelected = isDataFetched = false;
    Reset();
    Scenes::Loaded.Subscribe(this, [this](const Scene&) { HandleSceneManagerOnSceneLoaded(); });
    sceneObject().SurviveSceneLoads();
}

void JrController::Reset() {
    MessageUI->Hide();
    ReportUI->Hide();
    LoginUI->Hide();
}

void JrController::HandleSceneManagerOnSceneLoaded() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the reporter keeps its position and its canvas the camera it had.
    if (!camera) return;
    // Keeps x and y and changes only z: a camera at z -10 puts the reporter at z -8.
    transform().SetPosition({Vector2(transform().Position()), camera->transform().Position().z + DistanceFromCamera});
    MainCanvas->SetCamera(camera);
}

Routine JrController::TakeScreenshotAndLoginRoutine() {
    // The old picture goes first, so that a failed capture cannot lead to an earlier one being
    // uploaded.
    Files::Remove(JrExtensions::ScreenshotFile());
    // The frame must be finished before it is saved. The form opens only after that, or it would
    // be in the picture.
    co_await EndOfFrame();
    SaveScreenshot(JrExtensions::ScreenshotFile());
    isTesterSelected ? ReportUI->Show() : LoginUI->Show();
}

Routine JrController::LoginRoutine() {
    LoginUI->Hide();
    ShowMessage("Logging in...");
    // An index of -1 becomes the largest size_t and fails this check. Nothing is fetched then,
    // isDataFetched keeps its value, false until a fetch succeeds, and the failure branch runs.
    if (const auto index = static_cast<size_t>(LoginUI->ReporterIndex); index < Settings.Testers.size()) {
        const TesterData& tester = Settings.Testers[index];
        tracker = {BaseRestUrl, tester.Login, tester.FindToken(), Settings.ProjectKeyCode};
        co_await FetchProjectDataRoutine();
    }

    isTesterSelected = isDataFetched;
    if (isDataFetched) {
        MessageUI->Hide();
        ReportUI->Show();
        ReportUI->UpdateVersions(projectData.Versions);
    } else {
        co_await ShowFailure("Error fetching data!");
        LoginUI->Show();
    }
}

Routine JrController::FetchProjectDataRoutine() {
    co_await connection.DownloadIssueTypes(tracker, Settings.ProjectKeyCode);
    co_await projectData.LoadDataRoutine(tracker, Settings.ProjectKeyCode);
    // All three are required, so a project without versions counts as a failed login.
    isDataFetched = !connection.issueTypes.empty() && !projectData.Name.empty() && !projectData.Versions.empty();
}

void JrController::SendReport() {
    if (!isDataFetched) return;
    const ReportData report = ReportUI->GenerateReportData();
    // The routine goes on after this call returns, so it takes the issue and the report by value.
    StartRoutine(
        SendIssuePost({report.Title, report.Description, BugTypeId(), report.VersionID, AssigneeId()}, report));
}

Routine JrController::SendIssuePost(Issue issue, ReportData report) {
    ReportUI->Hide();
    ShowMessage("Reporting...");
    bool created = false;
    // SendBugRoutine returns no result, and calling back is its only sign of success. The flag
    // lives in this routine's frame, which outlasts the awaited call.
    co_await JrExtensions::SendBugRoutine(tracker, issue, Collect(report), [&created] { created = true; });

    if (created) {
        co_await RealSeconds(ClosingSeconds);
        MessageUI->Hide();
    } else {
        co_await ShowFailure("Error sending the report!");
        // Show would go back to the empty template and lose the tester's text.
        ReportUI->ShowAgain();
    }
}

Routine JrController::ShowFailure(std::string message) {
    ShowMessage(std::move(message));
    co_await RealSeconds(FailureSeconds);
    MessageUI->Hide();
}

void JrController::ShowMessage(std::string message) {
    MessageUI->Show();
    MessageUI->SetMessage(std::move(message));
}

int JrController::BugTypeId() const {
    const auto bug = std::ranges::find(connection.issueTypes, "Bug", &IssueType::name);
    // The match is exact; without a type named "Bug" the id is 0.
    return bug != connection.issueTypes.end() ? bug->id : 0;
}

std::string JrController::AssigneeId() const {
    // Position 0 is "[Unassigned]", so position 3 means Developers[2].
    return ReportUI->DeveloperIndex < 1 ? "" : Settings.Developers.at(ReportUI->DeveloperIndex - 1).AccountID;
}

Attachments JrController::Collect(const ReportData& report) {
    Attachments attachments{.screenshot = report.AttachScreenshot};
    // Here value() throws if Init has not run.
    if (report.AttachEngineLog) attachments.engineLog = engineLog.value().ToString();
    if (report.AttachRemotesLog) {
        attachments.enginePrefsLog = enginePrefsLogData.GetEnginePrefsLog();
        attachments.localPrefsLog = localPrefsLogData.GetLocalPrefsLog();
    }
    return attachments;
}

}  // namespace Tavo::ToolKit::JiraReporter
