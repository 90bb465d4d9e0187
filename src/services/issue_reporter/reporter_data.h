#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Tavo::ToolKit::JiraReporter {

/// Whose lists the remote-settings web app is asked for.
enum class TeamIdentifier { None, TavoDrawing, Pellwick, TavoBrenn, Zorrim };
TAVO_ENUM(TeamIdentifier, None, TavoDrawing, Pellwick, TavoBrenn, Zorrim)

/// Someone who may file reports; known by the login.
struct TesterData {
    /// The file in the data folder that holds the testers' API tokens, as a JSON object from login to token.
    static constexpr const char* TokensFileName = "tester_tokens.json";

    /// Leaves out the token, so that content cannot hold one.
    static void Describe(Type<TesterData>& type);

    /// `Token`, or else this tester's entry in the tokens file; empty when there is neither.
    std::string FindToken() const;
    bool operator==(const TesterData& other) const { return Login == other.Login; }

    std::string Login;
    std::string Token;
    std::string DisplayName;
};

/// Someone to whom a report may be assigned; known by the account.
struct DeveloperData {
    static void Describe(Type<DeveloperData>& type);

    bool operator==(const DeveloperData& other) const { return AccountID == other.AccountID; }

    std::string AccountID;
    std::string DisplayName;
};

/// How the reporter is set up.
struct SettingsData {
    static void Describe(Type<SettingsData>& type);

    std::string ProjectKeyCode;
    std::vector<TesterData> Testers;
    std::vector<DeveloperData> Developers;
    bool NormalLogEnabled = false;
    bool WarningsLogEnabled = false;
    bool ErrorsLogEnabled = false;
    /// A header row, and then a title and a description on each line, with a tab between.
    Ref<TextAsset> TemplatesTextFile;
};

/// A ready-made beginning for a report.
struct TemplateData {
    std::string Title;
    std::string Description;
};

/// A version of the tracker's project.
struct JrProjVersionData {
    std::string ID;
    std::string Name;
};

/// What a tester has put into the report form.
struct ReportData {
    std::string Title;
    std::string Description;
    bool AttachScreenshot = false;
    bool AttachEngineLog = false;
    bool AttachRemotesLog = false;
    std::string VersionID;
};

}  // namespace Tavo::ToolKit::JiraReporter
