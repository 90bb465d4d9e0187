/*
 * Drives the storage client, the voice bundle loader and the apps registry against a local server
 * with scripted answers. Connect publishes the store's address through remote configuration;
 * requests then run while the host steps, and callbacks deliver the results. Downloads add
 * retries, delays and stopping on top, and version files decide which bundle is asked for. Before
 * Connect there is no address and requests fail unsent, so a test plants saved data first when
 * start-up should find it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/engine_prefs.h"
#include "engine/render/texture.h"
#include "services/apps_registry/apps_identifiers_contoller.h"
#include "services/prefs/local_prefs.h"
#include "services/services_host.h"
#include "services/settings/app_settings.h"
#include "services/storage/client.h"
#include "services/storage/file_loader.h"
#include "services/voice_bundles/audio_loader.h"
#include "services/voice_bundles/version_table.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;
using namespace testing;
using Fault = LoopbackServer::Fault;
using FileLoader::LoadSet;

// The account that Connect publishes, "me", is part of this path, so the two must change together.
const std::string Root = "/v1/AUTH_me/E3D/";
const std::string Voices = Root + "app-files/release/plimsy/google/audio/";

class Storage : public Test {
protected:
    // Takes the values by copy and adds the address and account to them, because everything is
    // published as a single answer.
    void Connect(Json::Members values = {}) {
        host.Step(2);
        values.push_back({"vrk_ss_ovhUrl", server.Url("/v1/")});
        values.push_back({"vrk_ss_ovhAcc", "me"});
        host.ConfigureRemotely(server, values);
    }

    /// Runs an operation that takes a callback, and gives what the callback got.
    template <class R = RestResponse>
    R Await(auto operation) {
        std::optional<R> response;
        // The callback refers to the local variable, so it must run before this method returns;
        // FinishRequests sees to that.
        operation([&](const R& answer) { response = answer; });
        // Callbacks must come after the call has returned, so that a caller can finish its own
        // set-up first, even when the request fails at once.
        EXPECT_FALSE(response) << "called back inside the call";
        FinishRequests(host);
        // Throws if the callback never came, so a lost answer fails the test instead of passing as
        // an empty one.
        return response.value();
    }

    RestResponse GetText(const std::string& path) {
        return Await([&](auto done) { FileLoader::GetTextBlob(LoadSet::Default, done, path); });
    }

    void RunToTheEnd(const Ref<DownloadingProgress>& download) {
        // The limit of 600 frames keeps a download that never ends from hanging the run; the
        // caller's own checks then fail.
        for (int frame = 0; frame < 600 && !download->isDone; ++frame) {
            host.Step();
            FinishRequests(host);
        }
    }

    // Declared before the host and therefore destroyed after it, so the engine is never left with
    // requests to a server that is gone.
    LoopbackServer server;
    ServicesHost host;
    const std::string bundle = MakeZip({{"line.txt", "hello"}});
};

TEST_F(Storage, FailsWithoutSendingWhileItHasNoAddress) {
    const RestResponse response = GetText("a");
    // Status 0 means that no answer came from a server, which tells a refused request from a
    // failed one.
    EXPECT_TRUE(response.IsError() && response.StatusCode() == 0);
    EXPECT_EQ(FileLoader::GetAssetBundleRequest(LoadSet::SHELL, "a", {}, 0), nullptr);
    EXPECT_EQ(WebRequests::TransferCount(), 0u);
}

TEST_F(Storage, JudgesAnswers) {
    Connect();
    // A good status is not enough: an empty body and one cut short are errors too, and keep the
    // status the server sent. A status without a name, such as 599, is reported by its number.
    const struct {
        LoopbackServer::Reply reply;
        const char* error;
    } cases[] = {
        {{.body = "text"}, ""},
        {{}, "Response has empty body"},
        {{.status = 404}, "Response failed with status: NotFound"},
        {{.status = 599}, "Response failed with status: 599"},
        {{.body = "0123456789", .fault = Fault::CutBody}, "Response is incomplete"},
    };
    for (const auto& [reply, error] : cases) {
        server.On(Root + "a", {reply});
        const RestResponse response = GetText("a");
        EXPECT_EQ(response.IsError(), *error != '\0') << error;
        EXPECT_THAT(response.ErrorMessage(), StartsWith(error));
        EXPECT_EQ(response.StatusCode(), reply.status);
    }
}

TEST_F(Storage, ReadsRecordsAndPicturesAndReportsWhatDoesNotParse) {
    Connect();
    // The unknown field must not disturb the parsing of the record.
    server.Serve(Root + "list", R"([{"name": "a", "extra": 1}])");
    server.Serve(Root + "xml", "<Info><name>b</name></Info>");
    server.Serve(Root + "png", std::string(AsText(EncodePng(Picture(3, 2)))));
    using Infos = IRestResponse<std::vector<BundleInfo>>;
    using Info = IRestResponse<BundleInfo>;
    const auto image = [&](const char* path) {
        return Await<IRestResponse<Ref<Texture2D>>>(
            [&](auto done) { FileLoader::GetImageBlob(LoadSet::SHELL, done, path); });
    };

    EXPECT_EQ(Await<Infos>([](auto done) { FileLoader::GetJsonArrayBlob<BundleInfo>(LoadSet::SHELL, done, "list"); })
                  .Data()
                  .at(0)
                  .name,
              "a");
    EXPECT_EQ(
        Await<Info>([](auto done) { FileLoader::GetXmlBlob<BundleInfo>(LoadSet::SHELL, done, "xml"); }).Data().name,
        "b");
    // The body is XML read as JSON. The failure arrives as an error response that names the type,
    // not as an exception from the call.
    EXPECT_THAT(
        Await<Info>([](auto done) { FileLoader::GetJsonBlob<BundleInfo>(LoadSet::SHELL, done, "xml"); }).ErrorMessage(),
        StartsWith("Failed to parse object of type: BundleInfo Exception message: "));
    EXPECT_EQ(image("png").Data()->Width(), 3);
    EXPECT_TRUE(image("xml").IsError());
}

TEST_F(Storage, LetsNoNameChangeTheAddress) {
    Connect();
    const size_t before = server.Requests().size();
    // Parent folders, queries, fragments and line breaks are refused before anything is sent, so
    // the count of requests stays the same.
    for (const char* path : {"../x", "a/../../x", "a/..", "a?b=1", "a#b", "a\nb"}) {
        EXPECT_EQ(GetText(path).StatusCode(), 0) << path;
        EXPECT_EQ(FileLoader::GetAssetBundleRequest(LoadSet::SHELL, path, {}, 0), nullptr) << path;
    }
    EXPECT_THAT(server.Requests(), SizeIs(before));
    // The percent sign is itself escaped to %25, so %2e%2e stays a plain name and cannot turn into
    // a parent folder on the server. Dots inside a name, as in b..c, are allowed.
    GetText("%2e%2e/a b..c/");
    EXPECT_EQ(server.Requests().back().target, Root + "%252e%252e/a%20b..c//");

    // One slash is taken off each end and double slashes are halved in a single pass, so a///b
    // becomes a//b and not a/b.
    for (const auto& [path, tidy] :
         {std::pair("/voices/en/", "voices/en"), {"a//b", "a/b"}, {"a///b", "a//b"}, {"/", ""}, {"", ""}})
        EXPECT_EQ(StorageService::CheckPath(path), tidy);
}

TEST_F(Storage, SendsNoTokenUnlessToldToUseIt) {
    // The token is published without the switch that allows its use.
    Connect({{"vrk_ss_ovhToken", "s3cr3t"}});
    GetText("a");
    EXPECT_FALSE(server.Requests().back().headers.contains("X-Auth-Token"));
}

TEST_F(Storage, ShowsItsTokenToTheStoreAlone) {
    LoopbackServer stranger;
    // The store redirects to another server. Following it would carry the token there, so the
    // request must end in an error and the stranger must see no request.
    server.On(Root + "a", {{.status = 307, .location = stranger.Url("/a")}});
    // Stands for an entry left in the cache from before; the search through the files below
    // expects this text to be gone as well.
    EnginePrefs::SetString("EngineConfig__vrk_ss_ovhToken", "s3cr3t from an older version");
    Connect({{"vrk_ss_ovhUseToken", true}, {"vrk_ss_ovhToken", "s3cr3t"}});

    const RestResponse response = GetText("a");
    EXPECT_EQ(server.Requests().back().headers.at("X-Auth-Token"), "s3cr3t");
    EXPECT_TRUE(response.IsError() && stranger.Requests().empty());

    // As a tool would that lists all remote values.
    const auto keys = RemoteConfig::GetKeys(Source::EngineConfig);
    for (const std::string& key : keys.value()) RemoteConfig::GetString(StringExtensions::AsAnalyticsKey(key));
    // The host quits before the search, so anything written on the way out is examined too.
    host.Quit();
    // The key's name has to appear in the log, which shows that the token was read and its value
    // withheld.
    EXPECT_THAT(host.Log(), AllOf(Contains(HasSubstr("ovhToken")), Each(Not(HasSubstr("s3cr3t")))));
    for (const std::string& key : LocalPrefs::Keys()) EXPECT_THAT(*LocalPrefs::GetBy(key), Not(HasSubstr("s3cr3t")));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::DataFolder()))
        if (entry.is_regular_file()) EXPECT_THAT(Files::ReadText(entry), Not(HasSubstr("s3cr3t"))) << entry.path();
}

TEST_F(Storage, TakesOnlyProvidersThatExistFromRemoteConfiguration) {
    // Saved choices carry the store in their name, the published ones below do not.
    LocalPrefs::SetInt("vrk_goo_ss_ssSrv", 3);
    LocalPrefs::SetInt("vrk_goo_ss_alSrv", 3);
    // No provider has the number 7, so the saved 3 stays; 1 exists and replaces the saved 3 of
    // alSrv. For cpSrv nothing was saved before and nothing is saved now.
    Connect({{"vrk_ss_ssSrv", 7}, {"vrk_ss_alSrv", 1}, {"vrk_ss_cpSrv", 1}});
    EXPECT_EQ(LocalPrefs::GetInt("vrk_goo_ss_ssSrv"), 3);
    EXPECT_EQ(LocalPrefs::GetInt("vrk_goo_ss_alSrv"), 1);
    EXPECT_FALSE(LocalPrefs::HasKey("vrk_goo_ss_cpSrv"));
}

TEST(RestRequest, KeepsItsFirstBodyAndWritesItsQueryOnce) {
    RestRequest request("https://host.example/a", Method::POST);
    request.AddBody(BundleInfo("n", "s"));
    // The second body is ignored, content type included.
    request.AddBody("second", "text/plain");
    request.AddQueryParam("k 1", "a&b", true);
    request.AddQueryParam("k2", "", true);
    EXPECT_EQ(request.Request().Body(), R"({"name":"n","subpath":"s"})");
    // Names and values are escaped separately, so the & inside a value becomes %26 and does not
    // start a new parameter. An empty value keeps its equals sign.
    EXPECT_EQ(request.Request().Url(), "https://host.example/a?k%201=a%26b&k2=");
    request.Request().SetUrl("https://host.example/b");
    // Builds the query again from the kept parameters, so a changed address gets it back once and
    // not twice.
    request.UpdateRequestUrl();
    EXPECT_EQ(request.Request().Url(), "https://host.example/b?k%201=a%26b&k2=");
    // The fields id and Version are left out whether they are empty or filled.
    EXPECT_EQ(JsonHelper::ToJsonExcludingSystemProperties(Json::Parse(R"({"id": "", "Version": 2, "a": 1})")),
              R"({"a":1})");
}

TEST_F(Storage, RetriesADownloadAfterItsDelayWhileNobodyHoldsIt) {
    Connect();
    // Each of the first three answers fails in its own way: a server error, a body cut short and a
    // complete body that is no bundle. The fourth is good.
    server.On(Voices + "en_1",
              {{.status = 500}, {.body = bundle, .fault = Fault::CutBody}, {.body = "no bundle"}, {.body = bundle}});
    // Every attempt needs a new request, so the download is given a function that makes them
    // besides the first request itself.
    const auto create = [] { return AudioLoader::CreateRestRequest(AudioLoader::BasePath() + "en_1", {}, 0); };
    int retries = 0;
    Ref<DownloadingProgress> completed;
    {
        // The variable ends with this block, so the download has to keep itself alive through its
        // retries until it completes.
        const auto download = New<DownloadingProgress>(create(), BundleVersion(), create, 9, 0.5f);
        // The network is reported as unreachable at the first retry and as reachable from the
        // second on.
        download->OnRetry.Subscribe([&](const auto&) { host.GetDevice().isNetworkReachable = ++retries != 1; });
        // The exchange expects nothing to be there yet, so a second completion would fail the
        // test. It also keeps the finished download for the checks below.
        download->OnComplited.Subscribe([&](const auto& done) { EXPECT_FALSE(std::exchange(completed, done)); });
    }
    for (int attempt = 1; attempt <= 3; ++attempt) {
        FinishRequests(host);
        EXPECT_EQ(retries, attempt);
        // After 29 steps the delay of half a second is still running and nothing may be pending.
        // Three more steps take it past the end, and the next round finishes the new attempt.
        host.Step(29);
        EXPECT_EQ(WebRequests::PendingCount(), 0u);
        host.Step(3);
    }
    FinishRequests(host);
    ASSERT_TRUE(completed && completed->result);
    // Three failures and the success make four attempts.
    EXPECT_EQ(completed->AttemptsPast, 4);
    EXPECT_EQ(completed->ConnectionQuality(), 75);
    EXPECT_EQ(completed->Progress(), 1);
}

TEST_F(Storage, EndsADownloadAtNotFoundOrWhenAttemptsRunOut) {
    Connect();
    server.On(Voices + "de_1", {{.status = 503}});
    const struct {
        const char* name;
        int status, attemptsPast, attempts;
    } cases[] = {{"en", 404, 1, 0}, {"de", 503, 3, 3}};
    // The server has nothing for "en" and answers 404, which ends the download after one attempt
    // with none left. The 503 for "de" may pass, so all three attempts are used.
    for (const auto& [name, status, attemptsPast, attempts] : cases) {
        const auto download = AudioLoader::GetAssetBundle(name, 3, -1);
        RunToTheEnd(download);
        EXPECT_TRUE(download->isDone && !download->result);
        EXPECT_EQ(std::tie(download->responseCode, download->AttemptsPast, download->Attempts),
                  std::tie(status, attemptsPast, attempts));
    }
}

TEST_F(Storage, StopsADownloadInFlightOrWaitingToRetry) {
    Connect();
    // The failure puts "en" into its wait for a retry; the bundle behind it serves the new
    // download at the end of the test.
    server.On(Voices + "en_1", {{.status = 500}, {.body = bundle}});
    server.Serve(Voices + "de_1", bundle);
    const auto waiting = AudioLoader::GetAssetBundle("en", 5, 0.1f);
    FinishRequests(host);
    const auto flying = AudioLoader::GetAssetBundle("de", 5, 0.1f);
    host.Step();
    // Counted while "de" is in flight and "en" is waiting; after both are stopped the number must
    // not grow, even once the retry delay is over.
    const size_t transfers = WebRequests::TransferCount();
    waiting->StopAndDispose();
    flying->StopAndDispose();
    host.Step(30);
    // A stopped download does not count as done, so code that waits for isDone must not wait for
    // one it has stopped.
    EXPECT_FALSE(waiting->isDone || flying->isDone);
    EXPECT_EQ(WebRequests::TransferCount(), transfers);
    EXPECT_EQ(WebRequests::PendingCount(), 0u);

    // Whoever asks later gets a download that answers.
    for (const auto& stopped : {waiting, flying}) {
        const auto again = AudioLoader::GetAssetBundle(stopped->Name(), 5, 0.1f);
        // The loader must not hand out the stopped object again, since that one will never finish.
        EXPECT_NE(again, stopped);
        RunToTheEnd(again);
        EXPECT_TRUE(again->result) << stopped->Name();
    }
}

// Makes a separate app entry from each row, even when two rows name the same app version; tests
// rely on this to build files with repeated entries.
std::string VersionFile(int revision, const std::vector<std::tuple<std::string, std::string, int>>& rows) {
    AudioVersions_r1 file{revision, std::vector<AppBundleVersion>()};
    for (const auto& [app, name, version] : rows) file.VersionsInfo->push_back({app, {{name, version}}});
    return ToJson(file).Print();
}

TEST(VoiceVersions, TakeTheHighestEntryNotAboveTheAppThatListsTheBundle) {
    const auto table = VersionTable::Parse(VersionFile(
        1, {{"1.4.0", "en", 3}, {"0.0.0", "en", 9}, {"1.0.0", "en", 1}, {"1.2.0", "fr", 1}, {"1.2.0.1", "en", 2}}));
    for (const auto& [app, version] : {std::pair("1.4.0", 3), {"1.3.5", 2}, {"1.2.0", 1}, {"0.9.0", -1}})
        EXPECT_EQ(table->GetHighestSupportedBundleVersion(*Version::Parse(app), "en"), version) << app;
}

TEST(VoiceVersions, NameTheFirstProblemOfAFile) {
    // Where a file has several problems the order of checks shows: the repeated 1.0.0 is reported
    // before the empty bundle name in its first entry.
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "Empty version info!!!"},
        {VersionFile(1, {{"", "en", 1}}), "Empty version field!"},
        {VersionFile(1, {{"0.9", "en", 1}}), "Version '0.9' is not correct!"},
        {VersionFile(1, {{"1.0.0", "", 1}, {"1.0.0", "en", 1}}), "Version '1.0.0' has copy!"},
        {R"({"VersionsInfo": [{"AppVersion": "1.0"}]})", "Empty bundle version information for version: 1.0"},
        {VersionFile(1, {{"1.0", "en-GB", 1}}), "'en-GB' Name must contain only letters, numbers and '_'"},
        {R"({"VersionsInfo": [{"AppVersion": "1.0", "BundleVersions": [{"Name": "a"}, {"Name": "a"}]}]})",
         "Bundle with name 'a' has copy!"},
    };
    for (const auto& [json, problem] : cases)
        EXPECT_EQ(FromJson<AudioVersions_r1>(Json::Parse(json)).ErrorCheck(), problem);
}

TEST_F(Storage, AdoptsAndStoresOnlyUsableVersionFiles) {
    // Saved before Connect, so that the loader starts from revision 2 and each refused file has
    // something to leave untouched.
    LocalPrefs::SetBy("_AL_VERSION", VersionFile(2, {{"1.0.0", "en", 2}}));
    Connect({{"vrk_al_configVersion", 9}});
    const struct {
        const char* what;
        std::string file;
        // Expected for "en" after the file was offered; 2 means that it was refused. A high
        // revision does not help a file with bad entries, an older one is refused, and one with
        // the same revision as the saved file is adopted.
        int version;
    } cases[] = {
        {"no JSON", "<html>", 2},
        {"no entries", R"({"VersionOfFile": 9})", 2},
        {"a bad app version", VersionFile(9, {{"one", "en", 7}}), 2},
        {"a repeated app version", VersionFile(9, {{"1.0.0", "en", 7}, {"1.0.0", "de", 7}}), 2},
        {"older", VersionFile(1, {{"1.0.0", "en", 7}}), 2},
        {"as new, behind a byte-order mark", "\xEF\xBB\xBF " + VersionFile(2, {{"1.0.0", "en", 5}}), 5},
    };
    for (const auto& [what, file, version] : cases) {
        server.Serve(Voices + "versioncontrol.json", file);
        // Raising the event by hand makes the loader fetch the file again.
        RemoteConfig::Initialized();
        FinishRequests(host);
        EXPECT_EQ(AudioLoader::GetBundleVersion("en"), version) << what;
        // What is saved is the file written afresh, without the byte-order mark and the space, and
        // a refused file leaves the saved text alone.
        EXPECT_EQ(LocalPrefs::GetBy("_AL_VERSION"), VersionFile(2, {{"1.0.0", "en", version}})) << what;
    }
}

TEST_F(Storage, IgnoresADamagedSavedVersionFile) {
    // The app version "?" cannot be read, so the whole file is dropped despite its revision, and
    // the bundle version falls back to 1.
    LocalPrefs::SetBy("_AL_VERSION", VersionFile(5, {{"?", "en", 2}}));
    host.Step(2);
    EXPECT_EQ(AudioLoader::GetBundleVersion("en"), 1);
}

TEST_F(Storage, TheAppsRegistryFollowsOnlyTheAnnouncedVersion) {
    const std::string path = Root + "app-config/release/appsidentifiersstate-2.json";
    const std::string registry = R"({"_codeVersion": 4, "_identifiers": [
        {"_tag": "t1", "_currentTag": "t2", "_aliases": ["t0", "t0", ""], "_googlePackageName": "example.plimsy.app"},
        {"_tag": "pack-bundle", "_googlePackageName": "example.plimsy.app"}]})";
    // Connect uses up the first answer, whose version 3 is not the announced 4. Then come JSON
    // that breaks off and the right file.
    server.On(path, {{.body = R"({"_codeVersion": 3})"}, {.body = "{"}, {.body = registry}});
    Files::Write(AppsIdentifiersState::LocalUri(), R"({"_codeVersion": 4})");
    Connect({{"vrk_ai_configVersion", 4}});
    EXPECT_TRUE(host.Logged("init v 1 from svc-dynamic-links/") && host.Logged("Version on server (3) is different"));

    // Emptied so that the tag found at the end must have come from the registry.
    AppSettings::Instance()->appInfo.appTag.clear();
    for (const char* error :
         {"VRK EXCEPTION", "<b>message:", "<b>source:", "=========", "Can not process file content"})
        host.ExpectError(error);
    // The first round meets the broken file and logs the expected errors, the second takes the
    // registry, and the third finds nothing new to save.
    for (int i = 0; i < 3; ++i) {
        RemoteConfig::ClientInitialized(Source::EngineConfig);
        host.Step();
        FinishRequests(host);
    }
    EXPECT_TRUE(host.Logged("Value is the same as the one saved previously"));
    // The file is kept exactly as the server sent it, not written afresh as the voice versions
    // are.
    EXPECT_EQ(Files::ReadText(AppsIdentifiersState::LocalUri()), registry);
    EXPECT_EQ(AppsIdentifiersState::CreateInstanceFromSavedData().CodeVersion(), 4);
    EXPECT_EQ(AppSettings::Instance()->appInfo.appTag, "t2");

    const auto apps = AppsIdentifiersContoller::Instance();
    // The current tag leads, and the original t1 joins the front of the aliases. The repeated t0
    // and the empty alias are dropped.
    EXPECT_THAT(apps->TryGetAppInfoByTag("t2")->Aliases(), ElementsAre("t1", "t0"));
    EXPECT_TRUE(apps->TryGetAppInfoByTag("t2")->IsOriginalTagUsed());
    // An alias still finds the app, but is not reported as its original tag.
    EXPECT_FALSE(apps->TryGetAppInfoByTag("t0")->IsOriginalTagUsed());
    EXPECT_FALSE(apps->IsInstalled("t2"));
    host.GetDevice().installedApps = {"example.plimsy.app"};
    // The package is on the device now, yet t2 counts as installed only when the second argument
    // is true.
    EXPECT_FALSE(apps->IsInstalled("t2") || apps->IsInstalled("pack-bundle") || apps->IsInstalled("unknown"));
    EXPECT_TRUE(apps->IsInstalled("t2", true));
}

}  // namespace
}  // namespace Tavo::ToolKit
