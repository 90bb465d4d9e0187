#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/files.h"
#include "services/issue_reporter/tracker.h"

namespace Tavo::ToolKit::JiraReporter {

/// A new issue. An empty version or assignee is not sent.
struct Issue {
    std::string summary;
    std::string description;
    int typeId = 0;
    std::string versionId;
    std::string assigneeId;
};

/// What is uploaded to a new issue; an absent text is not.
struct Attachments {
    bool screenshot = false;
    std::optional<std::string> engineLog;
    std::optional<std::string> enginePrefsLog;
    std::optional<std::string> localPrefsLog;
};

/// The requests that concern issues.
namespace JrExtensions {

/// Where the screenshot lies between capture and upload.
Path ScreenshotFile();

/// Creates the issue. If that succeeds it starts the uploads, without waiting for them, and calls `onCreated`.
Routine SendBugRoutine(TrackerSettings tracker, Issue issue, Attachments attachments, Action onCreated);

/// Calls back with the issue's JSON text, or with none when the request fails.
Routine GetBugJsonRoutine(TrackerSettings tracker, std::string issueId,
                          std::function<void(const std::optional<std::string>&)> callback);

/// Starts the upload of one text to the issue of that key.
void SendWebRequestWithAttachments(const std::string& log, const std::string& logName, const std::string& jiraIssueURL,
                                   const std::string& key, const std::string& encodedCredentials);

}  // namespace JrExtensions

}  // namespace Tavo::ToolKit::JiraReporter
