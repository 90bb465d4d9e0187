#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "services/issue_reporter/reporter_data.h"

namespace Tavo {
class WebRequest;
}

namespace Tavo::ToolKit::JiraReporter {

/// Where the issue tracker is, and who speaks to it.
struct TrackerSettings {
    /// Base64 of the user, a colon and the token.
    std::string Credentials() const;
    std::string IssueUrl() const;
    std::string ProjectUrl(const std::string& key) const;

    std::string baseUrl;
    std::string user;
    std::string token;
    std::string projectKey;
};

/// A kind of issue that the project knows.
struct IssueType {
    std::string name;
    int id = 0;
};

/// What has been learnt about the tracker.
struct TrackerConnection {
    /// Leaves out the types of sub-tasks. A failure is logged, and the list stays as it was.
    Routine DownloadIssueTypes(TrackerSettings tracker, std::string projectKey);

    std::vector<IssueType> issueTypes;
};

/// The project's name and its unreleased versions.
struct ProjectData {
    /// Changes nothing when the request fails.
    Routine LoadDataRoutine(TrackerSettings tracker, std::string projectKey);

    std::string Name;
    std::vector<JrProjVersionData> Versions;
};

/// An unsent request that carries the credentials; it will only go over https.
std::shared_ptr<WebRequest> TrackerRequest(std::string method, std::string url, const std::string& credentials);
/// The same for a GET of JSON.
std::shared_ptr<WebRequest> TrackerQuery(const TrackerSettings& tracker, std::string url);
/// Sends the request and waits for its end.
Routine Exchange(std::shared_ptr<WebRequest> request);
/// The answer as JSON; null when it is none.
Json AnswerOf(const WebRequest& request);
/// The member as a text, if it is a text or a number.
std::optional<std::string> TextMember(const Json& object, std::string_view name);

}  // namespace Tavo::ToolKit::JiraReporter
