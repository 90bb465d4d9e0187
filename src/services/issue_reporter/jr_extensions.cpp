/*
 * Builds and sends the tracker requests that concern issues: creating one, attaching files to it
 * and reading one back. SendBugRoutine posts the JSON from IssueBody, takes the new issue's key
 * from the answer and hands it to UploadAll, which starts one request per attachment. Creation is
 * awaited but the uploads are not, so onCreated says nothing about whether they arrived. Addresses
 * of single issues go through UrlOfIssue, which throws on unusable keys.
 */
#include "services/issue_reporter/jr_extensions.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/net/multipart.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"

namespace Tavo::ToolKit::JiraReporter {
namespace {

// Serves both as the file's name in the data folder and as its name on the issue.
constexpr const char* ScreenshotName = "screenshot.png";

std::string IssueBody(const Issue& issue, const std::string& projectKey) {
    const Json record(Json::Members{{"project", Json::Members{{"key", projectKey}}},
                                    {"summary", issue.summary},
                                    {"description", issue.description},
                                    {"issuetype", Json::Members{{"id", issue.typeId}, {"name", ""}}}});
    std::string fields = record.Print();
    fields.pop_back();  // Opens the object again, for the members that are this project's own.
    // Added pieces begin with a comma, as the record before them is never empty. Json quotes and
    // escapes the id, and doubled braces print as one: the id 7 gives "fixVersions": [{"id": "7"}]
    // and the same under "versions".
    if (!issue.versionId.empty()) {
        fields += fmt::format(R"(,"fixVersions": [{{"id": {0}}}],"versions": [{{"id": {0}}}])",
                              Json(issue.versionId).Print());
    }
    fields += R"(,"customfield_10017": [{"value": "Development"}])";
    if (!issue.assigneeId.empty())
        fields += fmt::format(R"(,"assignee": {{"id": {}}})", Json(issue.assigneeId).Print());
    // Must stay last, because its final brace closes the object that pop_back opened.
    fields += R"(,"components": [{"name": "Google"}]})";
    return R"({"fields":)" + fields + "}";
}

/// The key comes from the server, and stays one segment of the address whatever it holds.
std::string UrlOfIssue(const std::string& issuesUrl, const std::string& key) {
    // Escaping leaves dots alone, so ".." would step up in the address. An empty key is caught
    // too, since the search finds nothing in it.
    const bool onlyDots = key.find_first_not_of('.') == std::string::npos;
    if (onlyDots) throw FormatError("The tracker named no usable issue key");
    return issuesUrl + "/" + Url::Escape(key);
}

void Upload(const std::string& issueUrl, const std::string& credentials, const FormFile& file) {
    const auto request = TrackerRequest("POST", issueUrl + "/attachments", credentials);
    // Jira's check against cross-site requests rejects attachment posts without this header.
    request->SetHeader("X-Atlassian-Token", "no-check");
    SetFormBody(*request, file);
    request->Send();
}

void UploadAll(const TrackerSettings& tracker, const std::string& key, const Attachments& attachments) {
    const std::string credentials = tracker.Credentials();
    if (attachments.screenshot) {
        // A lost picture is no reason to hold back the logs.
        Guarded([&] {
            const Bytes picture = Files::ReadBytes(JrExtensions::ScreenshotFile());
            Upload(UrlOfIssue(tracker.IssueUrl(), key), credentials,
                   {"file", ScreenshotName, "image/png", AsText(picture)});
        });
    }
    const auto upload = [&](const std::optional<std::string>& text, const char* name) {
        // Tests for presence, not content: a log that is present but empty is still uploaded.
        if (text) JrExtensions::SendWebRequestWithAttachments(*text, name, tracker.IssueUrl(), key, credentials);
    };
    upload(attachments.engineLog, "EngineLog.txt");
    upload(attachments.enginePrefsLog, "EnginePrefsLog.txt");
    upload(attachments.localPrefsLog, "LocalPrefsLog.txt");
}

}  // namespace

Path JrExtensions::ScreenshotFile() { return Application::DataFolder() / ScreenshotName; }

Routine JrExtensions::SendBugRoutine(TrackerSettings tracker, Issue issue, Attachments attachments, Action onCreated) {
    const auto request = TrackerRequest("POST", tracker.IssueUrl(), tracker.Credentials());
    request->SetBody(IssueBody(issue, tracker.projectKey), "application/json");
    co_await Exchange(request);

    const auto key = request->Error().empty() ? TextMember(AnswerOf(*request), "key") : std::nullopt;
    // A failed request and an answer without a key both end here without onCreated, which
    // SendIssuePost takes as failure.
    if (!key) co_return;
    // The issue exists by now, so trouble in starting the uploads must not stop onCreated. The
    // tester would be told of a failure and might file the report twice.
    Guarded([&] { UploadAll(tracker, *key, attachments); });
    if (onCreated) onCreated();
}

Routine JrExtensions::GetBugJsonRoutine(TrackerSettings tracker, std::string issueId,
                                        std::function<void(const std::optional<std::string>&)> callback) {
    // UrlOfIssue throws on an empty id or one made only of dots, before anything is sent.
    const auto request = TrackerQuery(tracker, UrlOfIssue(tracker.IssueUrl(), issueId));
    co_await Exchange(request);
    if (callback) callback(request->Error().empty() ? std::optional(request->Text()) : std::nullopt);
}

void JrExtensions::SendWebRequestWithAttachments(const std::string& log, const std::string& logName,
                                                 const std::string& jiraIssueURL, const std::string& key,
                                                 const std::string& encodedCredentials) {
    Upload(UrlOfIssue(jiraIssueURL, key), encodedCredentials, {"file", logName, "text/plain; charset=utf-8", log});
}

}  // namespace Tavo::ToolKit::JiraReporter
