/*
 * Follows a remote value from its provider, through the cache, to the getters and to the options
 * that a container hands out. Hand-driven providers show when the configuration counts as ready;
 * the later tests run the real bootstraps against a local server or with none. Order matters
 * throughout: providers are registered before Initialize, and cached values are planted before the
 * bootstraps run. Most tests read the one key declared at the top.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/web_request.h"
#include "engine/platform/engine_prefs.h"
#include "services/config/app_config.h"
#include "services/configuration_source/configuration_source.h"
#include "services/remote_config/remote_data.h"
#include "services/remote_config/remote_keys.h"
#include "services/services_host.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;
using namespace testing;

const VrkAnalyticsKey Key("t", "a");

/// Finishes when it is told to, and answers every integer with its source's number.
struct ManualProvider : EngineRemoteConfig {
    // Types need the ToolKit qualifier in here, since the methods Source and ProviderState hide
    // the types of the same names.
    explicit ManualProvider(ToolKit::Source source) : source(source) {}
    ToolKit::Source Source() const override { return source; }
    ToolKit::ProviderState ProviderState() const override { return state; }
    void Update() override {}
    // The number returned is that of the source, so a test can tell from the value which provider
    // answered.
    RemoteValue<int> GetInteger(const AnalyticsKey&, int, bool) override { return {int(source), true}; }
    void Finish(ToolKit::ProviderState outcome) {
        // The state is set before the event is raised, because a handler that asks for the state
        // must already see the outcome.
        state = outcome;
        Updated(*this);
    }

    ToolKit::Source source;
    ToolKit::ProviderState state = ToolKit::ProviderState::Undefine;
};

TEST(RemoteConfig, AnswersDefaultsUntilItIsStarted) {
    TestHost host;
    EXPECT_THROW(RemoteConfig::Initialize(), std::logic_error);
    // Starts as a real source so that the check for NoSource proves the getter wrote to it.
    Source source = Source::EngineConfig;
    // The two getters fall back to different values when none is passed: 1 here, and 0 for
    // AsRemoteFloat.
    EXPECT_EQ(RemoteConfig::GetFloat(Key, source), 1);
    EXPECT_EQ(source, Source::NoSource);
    EXPECT_EQ(AnalyticsKeyExtensions::AsRemoteFloat(Key), 0);
    EXPECT_THAT(host.Log(), ElementsAre(HasSubstr("You must call"), HasSubstr("You must call")));
}

TEST(RemoteConfig, IsReadyOnceNoEarlierProviderIsWaiting) {
    TestHost host;
    const auto first = New<ManualProvider>(Source::EngineConfig),
               second = New<ManualProvider>(Source::FirebaseRemoteConfig);
    RemoteConfigServiceLocator::Register(first);
    RemoteConfigServiceLocator::Register(second);
    std::vector<std::string> events;
    // Subscribed first on purpose: its exception is reported, and the next handler must still be
    // called.
    RemoteConfig::Initialized.Subscribe([] { throw std::runtime_error("bad handler"); });
    RemoteConfig::Initialized.Subscribe([&] { events.push_back("ready"); });
    RemoteConfig::ClientInitialized.Subscribe([&](Source source) { events.push_back(EnumName(source)); });
    host.ExpectError("bad handler");
    RemoteConfig::Initialize();
    // A second call changes nothing; "ready" appears once in the events below.
    RemoteConfig::Initialize();

    // The later provider is done, but the one registered before it is still waiting, so "ready"
    // has to wait too. It comes as soon as the first one fails, and before that provider's own
    // event.
    second->Finish(ProviderState::Initialized);
    first->Finish(ProviderState::Broken);
    EXPECT_THAT(events, ElementsAre("FirebaseRemoteConfig", "ready", "EngineConfig"));
    // The broken provider is passed over and the second answers. Asked for the broken source
    // alone, the next getter gives its default of -1.
    EXPECT_EQ(RemoteConfig::GetInteger(Key), int(Source::FirebaseRemoteConfig));
    EXPECT_EQ(RemoteConfig::GetInteger(Key, -1, true, Source::EngineConfig), -1);
}

TEST(RemoteConfig, WithTheShippedSettingsFailsWithoutARequestAndIgnoresItsCache) {
    TestHost host;
    // Cache entries are named by the source, two underscores and the key without its store.
    EnginePrefs::SetInt("EngineConfig__vrk_t_a", 5);
    EngineRemoteConfigBootstrap::Configure();
    RemoteConfigBootstrap::Configure();
    host.ExpectError("All registered IRemoteConfig clients is Broken");
    host.Step();
    // Initialization counts as finished even though every client is broken, so waiting code is not
    // held up. The getter below gives the default 3 and not the cached 5.
    EXPECT_TRUE(RemoteConfig::IsInitialized() &&
                RemoteConfig::IsClientAvailableBy(Source::EngineConfig | Source::FirebaseRemoteConfig));
    EXPECT_EQ(RemoteConfig::GetInteger(Key, 3), 3);
    EXPECT_EQ(WebRequests::TransferCount(), 0u);
}

TEST(RemoteConfig, PrefersRemoteValuesAndKeepsThemInTheCache) {
    LoopbackServer server;
    ServicesHost host;
    // These entries meet three situations: a good remote value replaces 1 with 7, an unreadable
    // "x" falls back to the cached 4, and a key the server does not publish is read from the
    // cache.
    EnginePrefs::SetInt("EngineConfig__vrk_t_both", 1);
    EnginePrefs::SetInt("EngineConfig__vrk_t_unreadable", 4);
    EnginePrefs::SetInt("EngineConfig__vrk_t_cached", 2);
    EXPECT_EQ(AppConfig::HomeUrl(), "http://tavo.example/");
    host.ConfigureRemotely(server, {{"vrk_t_both", 7},
                                    {"vrk_t_unreadable", "x"},
                                    {"vrk_t_flag", true},
                                    {"vrk_t_float", 0.5},
                                    {"vrk_apc_homeUrl", "https://new.example/"},
                                    {"vrk_apc_TermsOfUseUrl", ""},
                                    {"vrk_cp_Position", Json::Parse(R"({"Positions": {"Wistra": {"Zoo": "1,7"}}})")}});

    // This key names a store, yet it finds the value published as vrk_t_both, because the store is
    // left out of remote names.
    EXPECT_EQ(RemoteConfig::GetInteger(VrkAnalyticsKey("t", "both", true)), 7);
    EXPECT_EQ(EnginePrefs::GetInt("EngineConfig__vrk_t_both"), 7);
    EXPECT_EQ(RemoteConfig::GetInteger(VrkAnalyticsKey("t", "unreadable")), 4);
    // The cached 2 reads as false although the default is true, so the cache is asked before the
    // default.
    EXPECT_FALSE(RemoteConfig::GetBool(VrkAnalyticsKey("t", "cached"), true));
    EXPECT_TRUE(RemoteConfig::GetBool(VrkAnalyticsKey("t", "flag")));
    // The last argument keeps the value out of the cache, as the missing entry below confirms.
    EXPECT_EQ(RemoteConfig::GetFloat(VrkAnalyticsKey("t", "float"), 0, false), 0.5f);
    EXPECT_FALSE(EnginePrefs::HasKey("EngineConfig__vrk_t_float"));

    EXPECT_EQ(AppConfig::HomeUrl(), "https://new.example/");
    // The server sent an empty address, which does not replace the built-in one.
    EXPECT_EQ(AppConfig::TermsOfUseUrl(), "https://tavo.example/terms-of-use");
    RemoteData::Initialize(RemoteDataDefaultValues::CrossPromoDefault());
    EXPECT_EQ(RemoteData::GetCrossPromo()->Positions.At(Project::Wistra).At("Zoo"), "1,7");
}

// Holds one JSON value for the shared key; null means that it has none, and a test may change the
// value at any time.
struct OneValue : IConfigurationProvider {
    explicit OneValue(Json value) : value(value) {}
    bool HasValue(const AnalyticsKey& key) const override { return key == Key && !value.IsNull(); }
    Json GetJson(const AnalyticsKey&) const override { return value; }
    Json value;
};

TEST(ConfigurationSource, OptionsAskTheProvidersInOrderEachTime) {
    const auto container = New<Container>();
    const auto first = New<OneValue>(Json()), second = New<OneValue>(Json());
    // The order of binding is the order of asking, so the first provider wins when both have a
    // value.
    container->Bind<IConfigurationProvider>().FromInstance(first);
    container->Bind<IConfigurationProvider>().FromInstance(second);
    InjectExtensions::BindConfigurationSource(*container);
    InjectExtensions::Configure<int>(*container, Key, 9);
    InjectExtensions::Configure<float>(*container, Key);
    const auto options = container->Resolve<IOptions<int>>();

    EXPECT_EQ(options->Value(), 9);
    // The float was configured without a default, so with two empty providers its value cannot be
    // given. The integer falls back to 9.
    EXPECT_THAT([&] { container->Resolve<IOptions<float>>()->Value(); },
                ThrowsMessage<std::out_of_range>("Configuration key: vrk_all_t_a not found from config providers"));
    // The options object is resolved once and then gives 9, 2 and 1 as the providers change, so it
    // must not hold on to an earlier answer.
    second->value = 2;
    EXPECT_EQ(options->Value(), 2);
    first->value = 1;
    EXPECT_EQ(options->Value(), 1);
}

}  // namespace
}  // namespace Tavo::ToolKit
