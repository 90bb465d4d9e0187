/*
 * Runs the issue reporter from the first tap to the posted attachments against a LoopbackServer,
 * and checks its log collectors and remote settings on their own. The Reporter fixture serves a
 * project and an issue address, lets a spawned creator make the controller, and then points the
 * controller at that server. Its tests drive the forms through Tap and LogIn, read the screen with
 * InView and look at what arrived with Posted. Login comes first, since it fetches the project
 * that fills the report form; filing then returns the issue key that the attachments are posted
 * to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "engine/net/encoding.h"
#include "engine/net/web_request.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/search.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/rich_text.h"
#include "services/issue_reporter/jr_controller.h"
#include "services/issue_reporter/jr_creator.h"
#include "services/issue_reporter/jr_remote_settings.h"
#include "services/prefs/local_prefs.h"
#include "services/remote_config/remote_keys.h"
#include "services/services_host.h"
#include "support/console_driver.h"
#include "support/pixels.h"

namespace Tavo::ToolKit::JiraReporter {
namespace {

using namespace Testing;
using namespace testing;

constexpr const char* Creator = R"({"components": {"JrCreator": {}}})";
const std::string ProjectPath = "/rest/api/2/project/PLIM";
const std::string IssuePath = "/rest/api/2/issue";
// Shaped so that a wrong choice shows: the first Bug is a subtask, so id 7 must be taken, and only
// 1.1 counts as a version to offer, since 0.9 is released and odd does not say.
const std::string Project = R"({"name": "Plimsy",
    "issueTypes": [{"name": "Bug", "id": "5", "subtask": true}, {"name": "Bug", "id": "7", "subtask": false}],
    "versions": [{"id": "1", "name": "0.9", "released": true}, {"id": "2", "name": "odd"},
                 {"id": "30", "name": "1.1", "released": false}]})";

class Reporter : public Test {
protected:
    // Order matters: the reporter is enabled before the creator is spawned, and two steps let the
    // controller appear before its address and lists are replaced. The testers listed here have no
    // token; the file written first supplies the second one's.
    explicit Reporter(bool graphics = false) : host({.graphics = graphics, .development = true}) {
        Files::Write(Application::DataFolder() / TesterData::TokensFileName, R"({"bo@plimsy.example": "t0ken"})");
        server.Serve(ProjectPath, Project);
        server.Serve(IssuePath, R"({"key": "PLIM-1"})");
        JrCreator::EnableJiraReporter();
        host.Spawn(Creator);
        host.Step(2);
        controller = FindComponent<JrController>();
        controller->BaseRestUrl = server.Url("/");
        controller->Settings.Testers = {{"ann@plimsy.example", "", "Ann"}, {"bo@plimsy.example", "", "Bo"}};
        controller->Settings.Developers = {{"dev-1", "Cy"}};
        form = controller->ReportUI;
    }

    /// Taps a control, and waits for the requests that follow.
    void Tap(const std::string& path) {
        host.user.Tap(FindSceneObject("Canvas/" + path)->transform().Position());
        // Two rounds, because one answer can lead to the next request: the posted issue returns a
        // key, and only then can the attachments go out.
        for (int round = 0; round < 2; ++round, host.Step()) FinishRequests(host);
    }

    void LogIn() {
        Tap("Open");
        controller->LoginUI->ReportersDropdown->SetValue(1);
        Tap("Login/Panel/Login");
    }

    /// The name of the form in view, or the text of the message.
    std::string InView() const {
        // The message is looked for first, so it wins over a form that is open as well.
        if (FindSceneObject("Canvas/Message")) return controller->MessageUI->MessageText->Text();
        return FindSceneObject("Canvas/Login") ? "Login" : FindSceneObject("Canvas/Report") ? "Report" : "";
    }

    std::vector<std::string> Posted(const std::string& path) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests()) {
            if (request.target == path) bodies.push_back(request.body);
        }
        return bodies;
    }

    // Declared before host and so destroyed after it, which keeps the server up as long as the
    // host can send.
    LoopbackServer server;
    ServicesHost host;
    Ref<JrController> controller;
    Ref<ReportForm> form;
};

struct VisibleReporter : Reporter {
    VisibleReporter() : Reporter(true) { AddPixelCamera({0.75f, 0.9f, 1}); }
};

// The creator alone makes nothing until EnableJiraReporter is called. Of two creators spawned
// afterwards the first stays and the second one's object is destroyed.
TEST(ReporterCreator, MakesNoReporterWithTheShippedSettingsAndNeverASecond) {
    TestHost host;
    host.Spawn(Creator);
    host.Step(2);
    EXPECT_THAT(FindComponents<JrController>(), IsEmpty());

    JrCreator::EnableJiraReporter();
    const auto first = host.Spawn(Creator);
    const auto second = host.Spawn(Creator);
    host.Step(2);
    EXPECT_THAT(FindComponents<JrController>(), SizeIs(1));
    EXPECT_TRUE(first && !second);
}

// Template 1 fills in the title and the start of the description, and the typed text is added
// behind it with its quotes escaped in the JSON. The one version on offer, id 30, is sent both as
// fixVersions and as versions.
TEST_F(VisibleReporter, FilesABugWithItsAttachments) {
    Tap("Open");
    Screenshot("reporter_login");
    Tap("Login/Panel/Cancel");
    LogIn();
    EXPECT_THAT(form->VersionsDropdown->Options(), ElementsAre("1.1"));
    form->TemplatesDropdown->SetValue(1);
    form->DevelopersDropdown->SetValue(1);
    Tap("Report/Panel/Description");
    host.user.Type(" \"cat\"");
    Tap("Report/Panel/Template");
    Screenshot("reporter_form");
    Tap("Report/Panel/Send");  // Only closes the list.
    EngineLog::Warning("The cat is blue");
    Tap("Report/Panel/Send");

    EXPECT_THAT(Posted(IssuePath),
                ElementsAre(R"({"fields":{"project":{"key":"PLIM"},"summary":"A zone does not fill",)"
                            R"("description":"Character, zone and tool: \"cat\"","issuetype":{"id":7,"name":""},)"
                            R"("fixVersions": [{"id": "30"}],"versions": [{"id": "30"}],)"
                            R"("customfield_10017": [{"value": "Development"}],"assignee": {"id": "dev-1"},)"
                            R"("components": [{"name": "Google"}]}})"));
    const auto file = [](const std::string& name) { return StartsWith("file, " + name); };
    EXPECT_THAT(Posted(IssuePath + "/PLIM-1/attachments"),
                UnorderedElementsAre(AllOf(file("screenshot.png"), HasSubstr("image/png\n\x89PNG")),
                                     AllOf(file("EngineLog.txt"), HasSubstr("[WAR] >>> The cat is blue")),
                                     file("EnginePrefsLog.txt"), file("LocalPrefsLog.txt")));
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.headers.at("Authorization"), "Basic " + ToBase64("bo@plimsy.example:t0ken"));
    }
    EXPECT_EQ(server.Requests().back().headers.at("X-Atlassian-Token"), "no-check");

    host.StepSeconds(1.1);
    EXPECT_EQ(InView(), "");
    Tap("Open");
    // The login is kept after a report, so Open leads straight to the form.
    EXPECT_EQ(InView(), "Report");
}

// The replies fail in different ways: a refusal with a good body, a body that is no JSON, a
// redirect to another server, and a project whose Bug id is a number and whose versions are empty.
// The redirect must not be followed, so stranger sees no request.
TEST_F(Reporter, AsksAgainAfterEveryKindOfFailedLogin) {
    LoopbackServer stranger;
    const LoopbackServer::Reply replies[] = {
        {.body = Project, .status = 401},
        {.body = "<html>"},
        {.status = 302, .location = stranger.Url("/")},
        {.body = R"({"name": "P", "issueTypes": [{"name": "Bug", "id": 7, "subtask": false}], "versions": []})"},
    };
    for (const auto& reply : replies) {
        server.On(ProjectPath, {reply});
        LogIn();
        EXPECT_EQ(InView(), "Error fetching data!") << reply.body;
        host.StepSeconds(3.1);
        EXPECT_EQ(InView(), "Login");
        Tap("Login/Panel/Cancel");
    }
    EXPECT_THAT(stranger.Requests(), IsEmpty());

    // The count has to stay the same through a login at a plain http address, a report sent
    // without a login, and a login with no tester to choose.
    const size_t transfers = WebRequests::TransferCount();
    controller->BaseRestUrl = "http://tracker.plimsy.example";
    LogIn();
    controller->SendReport();
    controller->LoginUI->UpdateTesters({});
    controller->Login();
    FinishRequests(host);
    EXPECT_THAT(controller->LoginUI->ReportersDropdown->Options(), ElementsAre("[No testers]"));
    EXPECT_EQ(WebRequests::TransferCount(), transfers);
}

TEST_F(Reporter, ShowsAFailedFilingAndKeepsTheText) {
    server.On(IssuePath, {{.status = 500}, {.body = R"({"key": "PLIM-2"})"}});
    LogIn();
    form->TemplatesDropdown->SetValue(2);
    form->TitleInput->SetText("");
    form->DescriptionInput->SetText("Long story");
    Tap("Report/Panel/Send");
    EXPECT_EQ(InView(), "Error sending the report!");
    host.StepSeconds(3.1);

    // Empty versions leave both version fields out of the JSON. Tapping the three boxes turns the
    // attachments off, so the last request is the issue itself.
    form->UpdateVersions({});
    for (const char* control : {"Screenshot/Box", "EngineLog/Box", "Preferences/Box", "Send"}) {
        Tap(std::string("Report/Panel/") + control);
    }
    // "ersions" matches versions as well as fixVersions, whose V is a capital.
    EXPECT_THAT(server.Requests().back().body, AllOf(HasSubstr(R"("[Без названия]","description":"Long story")"),
                                                     Not(HasSubstr("ersions")), Not(HasSubstr("assignee"))));
}

// The key goes into the path as one escaped segment: ../x?y becomes ..%2Fx%3Fy, and all four
// attachments go there.
TEST_F(Reporter, KeepsAnIssueKeyWithinItsSegmentOfTheAddress) {
    server.Serve(IssuePath, R"({"key": "../x?y"})");
    LogIn();
    Tap("Report/Panel/Send");
    EXPECT_THAT(Posted(IssuePath + "/..%2Fx%3Fy/attachments"), SizeIs(4));
}

TEST_F(Reporter, FetchesAnIssueAsTextOrNone) {
    server.Serve(IssuePath + "/PLIM-1", "{}");
    std::map<std::string, std::optional<std::string>> answers;
    for (const std::string id : {"PLIM-1", "PLIM-9"}) {
        // id is captured by value because the loop variable is gone when the answer arrives.
        controller->StartRoutine(
            JrExtensions::GetBugJsonRoutine({server.Url()}, id, [&, id](const auto& text) { answers[id] = text; }));
    }
    FinishRequests(host);
    EXPECT_THAT(answers, ElementsAre(Pair("PLIM-1", "{}"), Pair("PLIM-9", std::nullopt)));
}

// Tokens are planted in the current settings, in leftover entries of both preference stores and in
// the login. Pages, shared texts, attachments and the log may show the key's name but not a token,
// nor the Base64 form of the login.
TEST_F(Reporter, NoTokenShowsInALogAPageOrAnAttachment) {
    const std::string key = RemoteSecrets::StorageTokenKey().ToString();
    host.ConfigureRemotely(server, {{"vrk_ss_ovhUseToken", true}, {"vrk_ss_ovhToken", "s3cr3t"}});
    EnginePrefs::SetString("EngineConfig__" + key, "s3cr3t from an older version");
    LocalPrefs::SetBy(key, "s3cr3t from an older version");
    LogIn();

    host.ExpectError("FirebaseRemoteConfig");
    host.ExpectError("EngineRemoteSettings");
    std::vector<std::string> seen;
    for (const auto& [command, section] : {std::pair("Local", "Local Prefs -"), std::pair("Remote", "NoSource")}) {
        Console::Run(command);
        Console::Press("Share");
        seen.push_back(PrintToString(Console::Listed(section)));
        seen.push_back(host.GetDevice().sharedTexts.back().text);
    }
    // Shows that the entries were listed at all; otherwise the check for tokens would pass on
    // empty pages.
    EXPECT_THAT(seen, Each(HasSubstr("ovhToken")));

    controller->SendReport();
    host.Step();
    for (int round = 0; round < 2; ++round, host.Step()) FinishRequests(host);
    const auto attachments = Posted(IssuePath + "/PLIM-1/attachments");
    EXPECT_THAT(attachments, SizeIs(4));
    const auto discreet =
        Each(Not(AnyOf(HasSubstr("s3cr3t"), HasSubstr("t0ken"), HasSubstr(ToBase64("bo@plimsy.example:t0ken")))));
    for (const auto& texts : {seen, attachments, host.Log()}) EXPECT_THAT(texts, discreet);
}

TEST(ReporterCollectors, WriteTheirLayouts) {
    TestHost host;
    WallClock::SetSource([] { return ParseDateTime("14:05:09", "HH:mm:ss").value(); });
    const auto header = [](const char* title) { return fmt::format("{0:#<60}\n{1}\n{0:#<60}\n\n", "", title); };
    const auto line = [](const char* key, const char* rest) { return fmt::format("{:<60}{}\n", key, rest); };

    // With only NormalLogEnabled, the warning and the error are left out but the exception is
    // still written. Its divider is 60 wide: 51 tildes and the nine letters of EXCEPTION.
    const JrEngineLog log({.NormalLogEnabled = true});
    host.ExpectError("Oops");
    EngineLog::Info("Loaded");
    EngineLog::Warning("Dropped");
    EngineLog::Error("Oops, dropped");
    EngineLog::Write(LogType::Exception, "Oops");
    EXPECT_THAT(log.ToString(), StartsWith(header("ENGINE LOG") + "14:05:09[LOG] >>> Loaded\n" + std::string(51, '~') +
                                           "EXCEPTION\n14:05:09[EXC] >>> Oops\n"));

    EnginePrefs::SetString("a", "text");
    EnginePrefs::SetInt("b", -2);
    EnginePrefs::SetFloat("c", 0.5f);
    EnginePrefs::SetString("empty", "");
    EnginePrefs::SetInt("DebugConsole.x", 1);
    // The value is followed directly by its type. An empty text and the debug console's key are
    // left out.
    EXPECT_EQ(EnginePrefsLogData().GetEnginePrefsLog(),
              header("Engine Prefs") + line("a", "textString") + line("b", "-2Int") + line("c", "0.5Float"));

    LocalPrefsLogData local;
    EXPECT_EQ(local.GetLocalPrefsLog(), header("Local Prefs") + "[EMPTY]");
    LocalPrefs::SetBy("vrk.cp.icon.1", "pixels");
    LocalPrefs::SetBy("empty", "");
    LocalPrefs::SetInt("age", 4);
    EXPECT_EQ(local.GetLocalPrefsLog(), header("Local Prefs") + line("age", "4"));
}

TEST(ReporterRemoteSettings, AddWholeNewRecordsAndOnlyFromASafeServer) {
    TestHost host;
    LoopbackServer server;
    // Records are separated by slashes. d1 is known and keeps its name, d2,,Di is new and adds d2
    // with Di, while short and the second d2 add nothing. Of the testers, b lacks its third field
    // and is dropped.
    server.On("/lists", {{.body = "d1,Other/d2,,Di/short/d2,Again/"}, {.body = "a,token,Ann/b,token"}});
    JrRemoteSettings remote(server.Url("/lists"), {.Developers = {{"d1", "Cy"}}}, TeamIdentifier::Zorrim);
    host.GetDevice().isNetworkReachable = false;
    // Offline, the given list comes back and no reply is used up, so the next call gets developers
    // first and testers second.
    EXPECT_THAT(remote.GetRemoteSettings().Developers, SizeIs(1));

    host.GetDevice().isNetworkReachable = true;
    const SettingsData& settings = remote.GetRemoteSettings();
    EXPECT_THAT(settings.Developers, ElementsAre(FieldsAre("d1", "Cy"), FieldsAre("d2", "Di")));
    EXPECT_THAT(settings.Testers, ElementsAre(FieldsAre("a", "token", "Ann")));
    EXPECT_EQ(server.Requests().back().target, "/lists?action=getTestersSettings&team=Zorrim");

    host.ExpectError("only over https");
    remote.ServerUrl = "http://testers.plimsy.example";
    // The plain http address is refused with a message that ends in the address and the team.
    EXPECT_THAT([&] { remote.GetRemoteSettings(); },
                ThrowsMessage<std::runtime_error>(EndsWith("example by ur teamIdentifier: Zorrim")));
    remote.Identifier = TeamIdentifier::None;
    EXPECT_THROW(remote.GetRemoteSettings(), FormatError);
}

}  // namespace
}  // namespace Tavo::ToolKit::JiraReporter
