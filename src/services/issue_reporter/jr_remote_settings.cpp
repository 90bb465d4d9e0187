/*
 * Downloads lists of developers and testers from a web app and merges them into the settings given
 * to the constructor. GetRemoteSettings builds an address for each list, fetches it with a
 * blocking request and splits the text of the answer into records at slashes and into fields at
 * commas. Entries already present win over downloaded ones. A failed request is logged and thrown
 * on, while a missing network only leaves the lists as they are.
 */
#include "services/issue_reporter/jr_remote_settings.h"

#include <algorithm>

#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "engine/platform/device.h"

namespace Tavo::ToolKit::JiraReporter {
namespace {

using Fields = std::vector<std::string>;

// Limits one request, so the two lists together can block for twice as long.
constexpr std::chrono::milliseconds Timeout{10000};

Fields FilledPieces(std::string_view text, char separator) {
    Fields pieces;
    for (const std::string_view piece : Strings::Split(text, separator)) {
        // Dropping empty pieces moves later fields forward: "login,,name" gives two fields, too
        // few for a tester, and the record is skipped.
        if (!piece.empty()) pieces.emplace_back(piece);
    }
    return pieces;
}

}  // namespace

JrRemoteSettings::JrRemoteSettings(std::string serverUrl, SettingsData settings, TeamIdentifier identifier)
    : ServerUrl(std::move(serverUrl)), Settings(std::move(settings)), Identifier(identifier) {}

std::string JrRemoteSettings::DevelopersSettingsUrl() const {
    return SettingsUrl("getDevelopersSettings", "Set correct teamIdentifier in JrDataContainer asset ");
}

std::string JrRemoteSettings::TestersSettingsUrl() const {
    return SettingsUrl("getTestersSettings", "Set correct teamIdentifier JrDataContainer asset ");
}

std::string JrRemoteSettings::SettingsUrl(std::string_view action, const char* noTeamMessage) const {
    if (Identifier == TeamIdentifier::None) throw FormatError(noTeamMessage);
    if (ServerUrl.empty()) throw MissingObject("ServerUrl");
    // The server address must not have a query of its own, since the question mark is added here.
    return Format("{0}?action={1}&team={2}", ServerUrl, action, Identifier);
}

template <class Entry, class Create>
void JrRemoteSettings::GetSomeSettings(const std::string& url, std::vector<Entry>& entries, size_t fieldCount,
                                       Create create) const {
    if (!Device::Current().IsNetworkReachable()) {
        EngineLog::Info(
            "<color=red>Cannot load settings for JrCreator from remote server because has not network "
            "connection</color>");
        return;
    }
    // With two fields required, "a1,One/a2/a1,Two" adds only the first record: the second is too
    // short, and the third repeats the account.
    for (const std::string& record : FilledPieces(SettingsWebRequest(url), '/')) {
        const Fields fields = FilledPieces(record, ',');
        if (fields.size() < fieldCount) continue;
        Entry entry = create(fields);
        if (std::ranges::find(entries, entry) == entries.end()) entries.push_back(std::move(entry));
    }
}

const SettingsData& JrRemoteSettings::GetRemoteSettings() {
    // The address is built before the network is checked, so a missing team or server throws even
    // offline.
    GetSomeSettings(DevelopersSettingsUrl(), Settings.Developers, 2,
                    [](const Fields& fields) { return DeveloperData{fields[0], fields[1]}; });
    // If this list fails, the developers added above stay in Settings.
    GetSomeSettings(TestersSettingsUrl(), Settings.Testers, 3,
                    [](const Fields& fields) { return TesterData{fields[0], fields[1], fields[2]}; });
    return Settings;
}

std::string JrRemoteSettings::SettingsWebRequest(const std::string& settingsUrl) const {
    try {
        const auto request = std::make_shared<WebRequest>(settingsUrl);
        if (!Url::IsConfidential(settingsUrl)) request->Refuse("Testers' tokens are fetched only over https");
        request->timeouts.total = Timeout;
        request->SendAndWait();
        // Caught just below, where it is logged and nested in an error that names the server and
        // the team.
        if (!request->Error().empty()) throw std::runtime_error(request->Error());
        return request->Text();
    } catch (const std::exception& error) {
        EngineLog::Error(ExceptionText(error));
        std::throw_with_nested(
            std::runtime_error(Format("Cannot load settings for JrCreator from remote server: {0} by ur {1}: {2}",
                                      ServerUrl, "teamIdentifier", Identifier)));
    }
}

}  // namespace Tavo::ToolKit::JiraReporter
