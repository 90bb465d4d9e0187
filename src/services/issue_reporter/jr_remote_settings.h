#pragma once

#include <string>

#include "services/issue_reporter/reporter_data.h"

namespace Tavo::ToolKit::JiraReporter {

/// Adds the testers and developers that a web app lists to the packaged ones.
class JrRemoteSettings {
public:
    JrRemoteSettings(std::string serverUrl, SettingsData settings, TeamIdentifier identifier = TeamIdentifier::None);

    // Both throw without a team or a server address.
    std::string DevelopersSettingsUrl() const;
    std::string TestersSettingsUrl() const;

    /// Blocks for up to ten seconds a list, and throws when one cannot be had. Without a network nothing is added.
    /// The answers hold tokens, so the server must be reached over https.
    const SettingsData& GetRemoteSettings();

    std::string ServerUrl;
    SettingsData Settings;
    TeamIdentifier Identifier;

private:
    std::string SettingsUrl(std::string_view action, const char* noTeamMessage) const;
    template <class Entry, class Create>
    void GetSomeSettings(const std::string& url, std::vector<Entry>& entries, size_t fieldCount, Create create) const;
    std::string SettingsWebRequest(const std::string& settingsUrl) const;
};

}  // namespace Tavo::ToolKit::JiraReporter
