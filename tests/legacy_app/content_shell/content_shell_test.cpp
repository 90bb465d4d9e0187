/*
 * These tests follow a remote version string to the configuration file it selects, and from that
 * file to the lists of new, downloaded and failed bundles. The first two check the choice of a
 * version and the validation of a bundle list on their own. The others share a fixture with a
 * loopback server: they serve or script replies, call Start, and let Wait finish the requests
 * before they check any result. Saved preferences take part as well, because a stored
 * configuration can replace a request.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/type.h"
#include "legacy_app/content_shell/config_manager.h"
#include "legacy_app/content_shell/remote_settings_manager.h"
#include "legacy_app/content_shell/shell_manager.h"
#include "services/prefs/local_prefs.h"
#include "services/services_host.h"

namespace Tavo::ToolKit::Legacy {
namespace {

using namespace testing;
using Entries = std::vector<BundleVersion>;

// Repeating one digit 32 times meets the hash length that ErrorCheck demands, so a different digit
// is enough to make a different version of the same bundle.
BundleVersion Bundle(const std::string& name, char hashDigit, std::uint32_t crc = 0) {
    return {name, "packs", std::string(32, hashDigit), crc};
}

std::string ConfigText(int version, Entries entries) {
    return ToJson(BundleVersions{version, std::move(entries)}).Print();
}

TEST(ShellVersions, ChoosesTheLastThatIsNotNewerThanTheApp) {
    // The app is 1.1.5. In the first row 9.0.0 is too new, so "1.1.0 2" wins. Entries with a bad
    // number or an extra word are skipped. In the third row 1.1.0 would fit, but it stands behind
    // the newer 2.0.0 and is not reached. Only newer entries give an empty choice, printed as "
    // 0", while a text without one readable entry gives no choice at all.
    const struct {
        const char* text;
        const char* chosen;
    } cases[] = {
        {"1.0.0 1;1.1.0 2;9.0.0 3", "1.1.0 2"},
        {"1.0.0 1;;junk;1.1.0 x;1.1.0 2 extra", "1.0.0 1"},
        {"1.0.0 1;2.0.0 2;1.1.0 3", "1.0.0 1"},
        {"2.0.0 1", " 0"},
        {";junk", "unchanged"},
    };
    for (const auto& [text, chosen] : cases) {
        const auto choice = RemoteSettingsManager::ChooseVersion(text, {1, 1, 5});
        EXPECT_EQ(choice ? choice->ToLogStr() : "unchanged", chosen) << text;
    }
}

TEST(ShellVersions, ErrorCheckNamesTheFirstMistake) {
    const std::string hash(32, 'a');
    const BundleVersion good = Bundle("a", 'a', 100000001);
    // A repeated bundle shares name, hash and CRC, yet the name is what gets reported, so names
    // are compared first. The CRC 100000000 is refused and 100000001 is accepted.
    const struct {
        Entries entries;
        std::string message;
    } cases[] = {
        {{good}, ""},
        {{}, "Empty."},
        {{Bundle("a-b", 'a')}, "\"a-b\" Name must contain only letters, numbers and '_'"},
        {{{"a", "p/", hash, 1}}, "\"p/\" Subpath must not contain '/' at start or end."},
        {{good, good}, "Bundle a has copy!"},
        {{{"a", "p", "abc", 1}}, "Hash \"abc\" length must be 32 symbols!"},
        {{good, Bundle("b", 'a')}, "Hash '" + hash + "' has copy!"},
        {{Bundle("a", 'a', 100000000)}, "CRC '100000000' is not correct!"},
        {{good, Bundle("b", 'b', good.crc)}, "CRC '100000001' has copy!"},
    };
    for (const auto& [entries, message] : cases) EXPECT_EQ((BundleVersions{1, entries}.ErrorCheck()), message);
}

class ContentShell : public Test {
protected:
    // The app version is part of the path, so each app version has its own configuration file and
    // packs.
    static std::string PathOf(const std::string& file, const char* appVersion = "1.0.0") {
        return Format("/v1/AUTH_me/E3D/shell/google/plimsy/{0}/release/{1}", appVersion, file);
    }

    void Start(const char* versions) {
        host.Step(2);
        // The address and the account "me" set here produce the "/v1/AUTH_me" start of PathOf, so
        // the two must change together.
        host.ConfigureRemotely(
            server, {{"vrk_ss_ovhUrl", server.Url("/v1/")}, {"vrk_ss_ovhAcc", "me"}, {"SHELLCONFIG", versions}});
        ShellManager::Init();
    }
    void Wait(double seconds = 0) {
        host.StepSeconds(seconds);
        FinishRequests(host);
    }
    long ConfigRequests() const {
        return std::ranges::count_if(server.Requests(),
                                     [](const auto& request) { return request.target.ends_with("config.json"); });
    }

    Testing::LoopbackServer server;
    Testing::ServicesHost host;
};

TEST_F(ContentShell, DownloadsBundlesAndFollowsAChangedConfiguration) {
    const BundleVersion kept = Bundle("kept", 'a'), changed = Bundle("changed", 'b'), broken = Bundle("broken", 'c');
    // One has dots and a slash in its name, one a question mark, and one a line break in its
    // subpath. They are mixed in between the good bundles to show that they are dropped singly and
    // the rest of the file still counts.
    const Entries unsafe = {Bundle("../x", 'd'), Bundle("x?y", 'd'), {"x", "a\nb", "", 0}};
    server.Serve(PathOf("config.json"),
                 "prefix" + ConfigText(1, {kept, unsafe[0], changed, unsafe[1], broken, unsafe[2]}));
    server.Serve(PathOf("packs/kept"), Testing::MakeZip({{"a.txt", "a"}}));
    server.Serve(PathOf("packs/changed"), Testing::MakeZip({{"b.txt", "b"}}));
    server.Serve(PathOf("packs/broken"), "no archive");
    Start("1.0.0 1;9.0.0 7");
    Wait();
    EXPECT_THAT(ShellManager::New(), ElementsAre(kept, changed, broken));
    // The name is known but the hash is not, so the download is refused.
    EXPECT_FALSE(ShellManager::DownloadBundle(Bundle("kept", 'f'), 1));

    for (const BundleVersion& bundle : ShellManager::All()) ShellManager::DownloadBundle(bundle, 1);
    Wait();
    EXPECT_THAT(ShellManager::Downloaded(), UnorderedElementsAre(kept, changed));
    EXPECT_THAT(ShellManager::NotDownloaded(), ElementsAre(broken));

    // The same name with another hash is a new bundle: it has to be downloaded again, and the
    // cached copy under the old hash goes.
    const BundleVersion newer = Bundle("changed", 'e');
    server.Serve(PathOf("config.json"), ConfigText(2, {kept, newer}));
    RemoteSettingsManager::ParseVersions("1.0.0 2");
    Wait();
    EXPECT_THAT(ShellManager::Downloaded(), ElementsAre(kept));
    EXPECT_THAT(ShellManager::New(), ElementsAre(newer));
    EXPECT_THAT(ShellManager::LoadBundleInfoList(ShellManager::L_NEW), ElementsAre(newer));
    EXPECT_FALSE(BundleCache::IsVersionCached("changed", changed.GetHash128()));
}

TEST_F(ContentShell, RetriesAFailedRequestSoonerThanAnUnreadableFile) {
    server.On(PathOf("config.json"), {{.status = 500}, {.body = "no brace"}, {.body = ConfigText(1, {})}});
    Start("1.0.0 1");
    const struct {
        double seconds;
        // Each row waits and then gives the total so far. After the status 500 the second request
        // comes between 1 and 2.1 seconds later. After the text without a brace there is still
        // none 3 seconds on, but one follows within the next 1.1. The third reply is readable,
        // though its list is empty, and ends the requests.
        long requests;
    } steps[] = {{0, 1}, {1, 1}, {1.1, 2}, {3, 2}, {1.1, 3}, {5, 3}};
    for (const auto& [seconds, requests] : steps) {
        Wait(seconds);
        EXPECT_EQ(ConfigRequests(), requests);
    }
    EXPECT_EQ(ConfigManager::ConfigStatus(), ConfigManager::Status::ready);
}

TEST_F(ContentShell, ASavedCopyOfTheWantedVersionSparesTheRequest) {
    // Both values must be stored before Start, and the 3 in the saved text must equal the 3 in the
    // version string, or a request would be needed.
    LocalPrefs::SetBy("SCM_APPVERSION", "1.0.0");
    LocalPrefs::SetBy("SCM_CONFIG", ConfigText(3, {Bundle("saved", 'a')}));
    Start("1.0.0 3");
    Wait();
    EXPECT_EQ(ShellManager::All().size(), 1u);
    EXPECT_EQ(ConfigRequests(), 0);
}

TEST_F(ContentShell, AFileThatWasOvertakenIsNotTakenForTheNewerOne) {
    server.Serve(PathOf("config.json", "0.9.0"), ConfigText(1, {Bundle("old", 'a')}));
    server.Serve(PathOf("config.json"), ConfigText(1, {Bundle("new", 'b')}));
    Start("0.9.0 1");
    // No Wait comes between the two choices, so the first is replaced before its file has been
    // handled. Both files carry version 1, which leaves the app version as the only thing that
    // tells them apart.
    RemoteSettingsManager::ParseVersions("1.0.0 1");
    Wait();
    EXPECT_THAT(ShellManager::All(), ElementsAre(Bundle("new", 'b')));
    EXPECT_EQ(LocalPrefs::GetBy("SCM_APPVERSION"), "1.0.0");
}

}  // namespace
}  // namespace Tavo::ToolKit::Legacy
