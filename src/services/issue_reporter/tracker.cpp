/*
 * Reads project data from an issue tracker's REST interface with coroutines. The settings give the
 * address and the credentials, TrackerQuery makes a GET request of them, Exchange sends it and
 * waits frame by frame, and AnswerOf and TextMember read the JSON that came back. Both downloads
 * ask for the same project address and keep different arrays of the answer. They write into their
 * own object after the wait, so that object must outlive the routine.
 */
#include "services/issue_reporter/tracker.h"

#include <fmt/format.h>

#include "engine/core/engine_log.h"
#include "engine/core/numbers.h"
#include "engine/net/encoding.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"

namespace Tavo::ToolKit::JiraReporter {
namespace {

std::string Address(std::string baseUrl, std::string_view restPath) {
    // The path brings its own leading slash, so one at the end of the base is dropped to avoid
    // "//" in the address.
    if (baseUrl.ends_with('/')) baseUrl.pop_back();
    return baseUrl.append(restPath);
}

/// The elements of an array member whose `flag` is false; those without it are left out.
std::vector<Json> ElementsWithout(const Json& object, std::string_view array, std::string_view flag) {
    // Holds copies, so the list outlives the object it came from; DownloadIssueTypes passes a
    // temporary answer that is gone before its loop starts.
    std::vector<Json> kept;
    const Json* elements = object.Find(array);
    if (!elements || !elements->IsArray()) return kept;
    for (const Json& element : elements->AsArray()) {
        if (const Json* value = element.Find(flag); value && *value == Json(false)) kept.push_back(element);
    }
    return kept;
}

}  // namespace

std::string TrackerSettings::Credentials() const { return ToBase64(user + ":" + token); }

std::string TrackerSettings::IssueUrl() const { return Address(baseUrl, "/rest/api/2/issue"); }

std::string TrackerSettings::ProjectUrl(const std::string& key) const {
    // Escaping keeps a "/" or "?" inside the key from changing the path.
    return Address(baseUrl, "/rest/api/2/project") + "/" + Url::Escape(key);
}

Routine TrackerConnection::DownloadIssueTypes(TrackerSettings tracker, std::string projectKey) {
    const auto request = TrackerQuery(tracker, tracker.ProjectUrl(projectKey));
    co_await Exchange(request);
    if (!request->Error().empty()) {
        EngineLog::Warning(fmt::format("Cannot download the issue types, status {}: {}", request->ResponseCode(),
                                       request->IsNetworkError() ? request->Error() : request->Text()));
        co_return;
    }
    // Cleared only after the wait, so readers see the old list while the request runs.
    issueTypes.clear();
    for (const Json& type : ElementsWithout(AnswerOf(*request), "issueTypes", "subtask")) {
        const auto name = TextMember(type, "name");
        const auto id = ParseInt(TextMember(type, "id").value_or(""));
        // An entry that lacks a name, or whose id does not read as an integer, is skipped and the
        // rest are kept.
        if (name && id) issueTypes.push_back({*name, *id});
    }
}

Routine ProjectData::LoadDataRoutine(TrackerSettings tracker, std::string projectKey) {
    const auto request = TrackerQuery(tracker, tracker.ProjectUrl(projectKey));
    co_await Exchange(request);
    if (!request->Error().empty()) co_return;

    const Json project = AnswerOf(*request);
    Versions.clear();
    for (const Json& version : ElementsWithout(project, "versions", "released")) {
        const auto id = TextMember(version, "id");
        const auto name = TextMember(version, "name");
        if (id && name) Versions.push_back({*id, *name});
    }
    Name = TextMember(project, "name").value_or("");
}

std::shared_ptr<WebRequest> TrackerRequest(std::string method, std::string url, const std::string& credentials) {
    auto request = std::make_shared<WebRequest>(std::move(url), std::move(method));
    request->SetCredentialHeader("Authorization", "Basic " + credentials);
    return request;
}

std::shared_ptr<WebRequest> TrackerQuery(const TrackerSettings& tracker, std::string url) {
    auto request = TrackerRequest("GET", std::move(url), tracker.Credentials());
    request->SetHeader("Content-Type", "application/json");
    return request;
}

// Taking the shared pointer by value keeps the request alive in the coroutine's frame until it is
// done, even if the caller lets go of it.
Routine Exchange(std::shared_ptr<WebRequest> request) {
    request->Send();
    while (!request->IsDone()) co_await NextFrame();
}

Json AnswerOf(const WebRequest& request) {
    try {
        return Json::Parse(request.Text());
    } catch (const FormatError&) {
        return {};
    }
}

std::optional<std::string> TextMember(const Json& object, std::string_view name) {
    const Json* member = object.Find(name);
    if (member && member->IsText()) return member->AsText();
    // Lets callers treat both spellings of an id alike: the number 10001 and the text "10001" give
    // the same result.
    if (member && member->IsNumber()) return member->Print();
    return std::nullopt;
}

}  // namespace Tavo::ToolKit::JiraReporter
