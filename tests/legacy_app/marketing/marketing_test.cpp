/*
 * The first two tests cover the install referrer: polling a store plug-in, parsing its link and
 * storing the result so that later starts need no connection. A scripted store counts the polls
 * and connections, and each restart releases the service and creates it anew. The last test checks
 * when the cross-promotion loader begins to load.
 */
#include <gtest/gtest.h>

#include "engine/platform/engine_prefs.h"
#include "legacy_app/marketing/android_install_referrer_service.h"
#include "legacy_app/marketing/cross_promo_loader.h"
#include "services/services_host.h"

namespace Tavo::ToolKit::Legacy {
namespace {

using Service = AndroidInstallReferrerService;

/// A store that answers at a given poll.
struct SlowStore : InstallReferrerPlugin {
    void ConnectToService() override { ++connections; }
    // The count goes up with each question, even in this const method, and the answer stays true
    // from the chosen poll on.
    bool IsDone() const override { return ++polls >= answeringPoll; }
    std::string FailReason() const override { return failReason; }
    std::string ReferrerLink() const override {
        // The link is untidy on purpose. The later source replaces "a", its value ends at the
        // second "=", and the empty part and the unknown key are ignored, which gives Source "b"
        // and Medium "cpc".
        return "utm_source=a&&utm_source=b=c&utm_term=&gclid=x&utm_medium=cpc";
    }
    std::int64_t ReferrerClickTime() const override { return 0; }
    std::int64_t ReferrerInstallTime() const override { return 60; }

    int answeringPoll = 1;
    std::string failReason;
    int connections = 0;
    mutable int polls = 0;
};

TEST(InstallReferrer, AsksTheStoreOnceAndKeepsWhatItSaid) {
    const std::string record = R"({"Source":"b","Medium":"cpc","Campaign":"","Term":"","Content":""})";
    // An answer at the fourth poll is stored. One due at the seventh comes too late, as the
    // service gives up after six. A failure ends the polling at once. Both of these store an empty
    // text.
    const struct {
        int answeringPoll;
        const char* failReason;
        int polls;
        std::string stored;
    } cases[] = {{4, "", 4, record}, {7, "", 6, ""}, {1, "No store", 1, ""}};
    Testing::ServicesHost host;
    const auto restart = [&] {
        Service::Release();
        host.Step();
        Service::Instance()->Init();
        host.StepSeconds(8);
    };
    host.Step(2);
    // The default "absent" separates a key that was never written from an empty result that was.
    EXPECT_EQ(EnginePrefs::GetString(Service::PrefsKey, "absent"), "") << "without a plug-in";
    for (const auto& [answeringPoll, failReason, polls, stored] : cases) {
        const auto store = std::make_shared<SlowStore>();
        store->answeringPoll = answeringPoll;
        store->failReason = failReason;
        host.GetDevice().installReferrer = store;
        EnginePrefs::DeleteKey(Service::PrefsKey);
        restart();
        EXPECT_EQ(store->polls, polls);
        EXPECT_EQ(EnginePrefs::GetString(Service::PrefsKey, "absent"), stored);

        // The second start must use what is stored, even if that is empty, so the number of
        // connections stays at 1.
        restart();
        EXPECT_TRUE(Service::Instance()->IsInited());
        EXPECT_EQ(Service::Instance()->ReferrerInfo().has_value(), !stored.empty());
        EXPECT_EQ(store->connections, 1);
    }
}

TEST(InstallReferrer, TakesTheTimesThatAreKnown) {
    const auto info = Service::ParseLink("a=b", 0, 60).value();
    // A click time of 0 means unknown and is left out, while 60 is read as seconds since 1970 and
    // gives 00:01.
    EXPECT_FALSE(info.ClickTime);
    EXPECT_EQ(FormatDateTime(info.InstallTime.value(), "yyyy HH:mm"), "1970 00:01");
    // Valid times are not enough: no part of this link has a value, so there is no result.
    EXPECT_FALSE(Service::ParseLink("utm_term=&x", 1, 1));
}

struct CountingLoader : Plimsy::CrossPromoLoader {
    void LoadPromoForCurrentLanguage(int count) override { counts.push_back(count); }
    std::vector<int> counts;
};

TEST(CrossPromoLoader, WaitsForRemoteConfigurationAndNeedsANetwork) {
    Testing::LoopbackServer server;
    Testing::ServicesHost host;
    const auto loader = SceneObject::Create()->AddComponent<CountingLoader>();
    host.Step(10);
    EXPECT_TRUE(loader->counts.empty());
    host.ConfigureRemotely(server, {});
    host.GetDevice().isNetworkReachable = false;
    loader->StartLoadPromo();
    // The parentheses make this three elements of 7, not the two numbers 3 and 7.
    EXPECT_EQ(loader->counts, std::vector(3, 7));
}

}  // namespace
}  // namespace Tavo::ToolKit::Legacy
