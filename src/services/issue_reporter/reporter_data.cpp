/*
 * Names the settings' fields for the engine and looks up testers' API tokens in a local file; a
 * lookup that finds nothing yields an empty token.
 */
#include "services/issue_reporter/reporter_data.h"

#include "engine/core/application.h"

namespace Tavo::ToolKit::JiraReporter {

void TesterData::Describe(Type<TesterData>& type) {
    type.Field("Login", &TesterData::Login).Field("DisplayName", &TesterData::DisplayName);
}

std::string TesterData::FindToken() const {
    const Path file = Application::DataFolder() / TokensFileName;
    // A token already set wins, and the file is not read. If there is no file either, the Token
    // returned is the empty one.
    if (!Token.empty() || !Files::Exists(file)) return Token;
    try {
        // Read afresh on each lookup, so an edited file counts at the next login. A login that is
        // not listed gives an empty token.
        const Json tokens = Json::Parse(Files::ReadText(file));
        const Json* token = tokens.Find(Login);
        return token ? token->AsText() : "";
    } catch (const std::exception&) {
        // The parser's own message would quote the file.
        EngineLog::Error("Cannot read " + file.string());
        return {};
    }
}

void DeveloperData::Describe(Type<DeveloperData>& type) {
    type.Field("AccountID", &DeveloperData::AccountID).Field("DisplayName", &DeveloperData::DisplayName);
}

void SettingsData::Describe(Type<SettingsData>& type) {
    type.Field("ProjectKeyCode", &SettingsData::ProjectKeyCode)
        .Field("Testers", &SettingsData::Testers)
        .Field("Developers", &SettingsData::Developers)
        .Field("NormalLogEnabled", &SettingsData::NormalLogEnabled)
        .Field("WarningsLogEnabled", &SettingsData::WarningsLogEnabled)
        .Field("ErrorsLogEnabled", &SettingsData::ErrorsLogEnabled)
        .Field("TemplatesTextFile", &SettingsData::TemplatesTextFile);
}

}  // namespace Tavo::ToolKit::JiraReporter
