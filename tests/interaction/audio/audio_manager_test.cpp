/*
 * Tests background music with its stored mute switch, and voice bundles that are packaged or
 * downloaded. The music tests give the manager two steady clips and measure the output level over
 * time. The voice tests run a real HTTP server on a second thread, with a remote configuration
 * that leads the loader to it. There the order is what matters: Load sets the language and starts
 * the work, FinishDownload waits for a file, and UpdateBundle swaps the voices in, after which
 * clips can be found.
 */
#include "interaction/audio/audio_manager.h"

#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/assets/asset_bundle.h"
#include "engine/inject/contexts.h"
#include "engine/platform/engine_prefs.h"
#include "interaction/audio/audio.h"
#include "interaction/audio/audio_bundle_manager.h"
#include "interaction/audio/sound_scene.h"
#include "services/app_state/app_state_inject.h"
#include "services/remote_config/remote_config.h"
#include "services/settings/app_settings_inject.h"
#include "services/storage/storage_service_client.h"
#include "services/voice_bundles/audio_loader.h"
#include "support/fake_device.h"

namespace Tavo::ToolKit {
namespace {

using Testing::SteadyClip;

struct StaticData : IStaticDataManager {
    // Ignores the name and hands out the bundle settings for every type other than
    // AudioDataHolder.
    Ref<IStaticData> Find(const std::type_info& type, std::string_view) override {
        if (type == typeid(AudioDataHolder)) return backgrounds;
        return bundles;
    }

    Ref<AudioDataHolder> backgrounds = New<AudioDataHolder>();
    Ref<AdditionalAudioBundleLoadSettings> bundles = New<AdditionalAudioBundleLoadSettings>();
};

class Backgrounds : public SoundScene {
protected:
    Backgrounds() {
        data->backgrounds->audioData = {{"draw", SteadyClip("draw", 10), 0.5f},
                                        {"gallery", SteadyClip("gallery", 1), 0.2f}};
        manager = New<AudioManager>(nullptr, data);
    }

    Ref<StaticData> data = New<StaticData>();
    Ref<IAudioManager> manager;
};

// The volume counts twice, as the sound's own 0.5 and as the target of a one-second fade that
// starts at 1. Half way that gives 0.5 * 0.75, and at the end 0.5 * 0.5 = 0.25.
TEST_F(Backgrounds, FadeInSquaredAndResumeWhereTheyWerePaused) {
    manager->OnSound("unknown");
    manager->OnSound("draw");
    manager->StopGroupSounds("draw");
    EXPECT_NEAR(LevelAfter(0.5), 0.5f * 0.75f, Tolerance);
    EXPECT_NEAR(LevelAfter(0.5), 0.25f, Tolerance);
    manager->OffSound("draw");
    EXPECT_NEAR(LevelAfter(0.5), 0.125f, Tolerance);
    EXPECT_EQ(LevelAfter(2), 0);
    // A paused background still counts as playing.
    EXPECT_TRUE(manager->IsGroupPlaying("draw"));
    EXPECT_FALSE(manager->IsGroupPlaying("gallery"));

    manager->OnSound("draw");
    EXPECT_NEAR(LevelAfter(0.5), 0.125f, Tolerance);
    // The clip ran for one second, then for the one second of the fade-out, and now for another
    // 0.5 s. The rest of the silence isn't counted, as the sound was paused by then.
    EXPECT_NEAR(Audio::FindSound("draw")->Time(), 2.5f, 0.04f);
}

TEST_F(Backgrounds, SwitchingOnAgainCancelsThePendingPause) {
    manager->OnSound("draw");
    manager->ChangeMusicState();
    // After 0.3 s the pause that follows the one-second fade-out is still to come. Were it not
    // cancelled by the next switch, the level two seconds later would be 0.
    EXPECT_NEAR(LevelAfter(0.3), 0, Tolerance);
    manager->ChangeMusicState();
    EXPECT_NEAR(LevelAfter(2), 0.25f, Tolerance);
}

TEST_F(Backgrounds, TheSwitchIsStoredAndUnmutingPlaysOnlyWhatIsOn) {
    manager->ChangeMusicState();
    // The default of 1 means that sounds are on until the switch has been stored, so 0 here has to
    // come from the store. The new manager then starts muted.
    EXPECT_EQ(EnginePrefs::GetInt("GameSoundsController", 1), 0);
    manager = New<AudioManager>(nullptr, data);
    EXPECT_TRUE(manager->IsAudioMuted());
    Audio::PlayClick();
    manager->OnSound("draw");
    manager->OffAllSounds();
    manager->OnSound("gallery");
    host.StepSeconds(0.5);
    EXPECT_EQ(heard.Peak(), 0);
    EXPECT_FALSE(manager->IsGroupPlaying("gallery"));

    manager->ChangeMusicState();
    // Only the gallery is on, so the level is 0.2 squared; the draw music would add 0.25. Its clip
    // lasts one second and is still heard after 2.5, so backgrounds loop.
    EXPECT_NEAR(LevelAfter(2.5), 0.04f, Tolerance);
}

/// An object store that holds the German voices under every name but "it", and remote configuration that points to it.
class VoiceServer : public IRemoteConfig {
public:
    VoiceServer() {
        // Must be registered before the catch-all, since the server takes the first route that
        // matches. The path ends in the bundle name and its version.
        server.Get(".*/it_1", [](const auto&, httplib::Response& response) { response.status = 404; });
        server.Get(".*", [voices = Files::ReadText(Application::ReadOnlyFolder() / "de")](const auto&, auto& response) {
            response.set_content(voices, "application/zip");
        });
        // The port is bound here, before the thread starts, so the address is known at once. The
        // constructor then waits until the server runs, so that no request or stop comes too
        // early.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/v1/";
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~VoiceServer() override {
        // Stopping lets the listening call return; without the join, destroying a running thread
        // would end the program.
        server.stop();
        thread.join();
    }

    bool IsInitialized() const override { return true; }
    ToolKit::ProviderState ProviderState() const override { return ProviderState::Initialized; }
    ToolKit::Source Source() const override { return Source::EngineConfig; }
    void Update() override { Updated(*this); }
    RemoteValue<std::string> GetString(const AnalyticsKey& key, const std::string& fallback, bool) override {
        if (key == StorageServiceClient::OVH_SERVER_URL_KEY()) return {url, true};
        if (key == StorageServiceClient::OVH_SERVER_ACC_KEY()) return {"test", true};
        return {fallback};
    }
    RemoteValue<int> GetInteger(const AnalyticsKey&, int fallback, bool) override { return {fallback}; }
    RemoteValue<float> GetFloat(const AnalyticsKey&, float fallback, bool) override { return {fallback}; }
    RemoteValue<bool> GetBool(const AnalyticsKey&, bool fallback, bool) override { return {fallback}; }
    std::vector<std::string> GetKeys() override { return {}; }

private:
    httplib::Server server;
    std::thread thread;
    std::string url;
};

class VoiceBundles : public testing::Test {
protected:
    VoiceBundles() {
        // Versions are listed for "en", "fr_more" and "it" alone, so those are the bundles the
        // tests wait for as downloads.
        host.WriteContent("Settings/AudioBundleSettings_android_google.json", R"({"type": "AudioVersionsEditor",
            "audioVersions": {"VersionOfFile": 1, "VersionsInfo": [{"AppVersion": "1.0.0", "BundleVersions": [
                {"Name": "en", "Version": 1}, {"Name": "fr_more", "Version": 1}, {"Name": "it", "Version": 1}]}]}})");
        // The order matters: the provider is registered before the configuration is initialized,
        // and the bindings are made before AppState is resolved from them.
        RemoteConfigServiceLocator::Register(New<VoiceServer>());
        RemoteConfig::Initialize();
        AppSettingsInject(Contexts::Project()).BindPrjSettings().BindAppSettings().BindAppScene();
        AppStateInject(Contexts::Project()).BindAppState();
        appState = Contexts::Project().Resolve<AppState>();
        manager = New<AudioBundleManager>(appState, settings);
    }

    void Load(std::string_view language) {
        // LoadAssetBundle takes no language, so the state has to be set first.
        appState->SetCurrentLangStr(language);
        manager->LoadAssetBundle();
    }

    void FinishDownload(const std::string& bundle) {
        const auto download = AudioLoader::GetAssetBundle(bundle);
        ASSERT_TRUE(host.StepUntil(
            [&] {
                // The host's frames don't wait for real time, but the server does its work in real
                // time. The pause gives it up to 4000 times 5 ms.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return download->isDone;
            },
            4000));
    }

    Ref<AudioClip> Red() const { return manager->GetAudioClip("red"); }

    Testing::TestHost host;
    Ref<AppState> appState;
    Ref<AdditionalAudioBundleLoadSettings> settings = New<AdditionalAudioBundleLoadSettings>();
    Ref<AudioBundleManager> manager;
};

TEST_F(VoiceBundles, PackagedVoicesAnswerAfterTheSwapAndBeforeDownloads) {
    Load("en");
    EXPECT_FALSE(Red());
    FinishDownload("en");
    manager->UpdateBundle();
    const Ref<AudioClip> english = Red();
    // The download is complete by now, yet the clip comes from the bundle loaded under the plain
    // language name.
    EXPECT_EQ(english, AudioBundleManager::IsLoaded("en")->LoadAsset<AudioClip>("red"));
    EXPECT_FALSE(manager->GetAudioClip("no such clip"));

    Load("es");
    // Load drops the old language at once, so there are no voices between it and the swap.
    EXPECT_FALSE(Red());
    manager->UpdateBundle();
    EXPECT_TRUE(Red() && Red() != english);
}

TEST_F(VoiceBundles, ADownloadWaitsForTheNextSwapAndStaysWithItsLanguage) {
    host.ExpectError("_common");
    host.ExpectError("404");
    settings->AndroidAudioBundles.SetAudioAdditionalTags({{"it", {}}, {"fr", {"_more"}}});
    Load("en");
    Load("it");
    FinishDownload("en");
    FinishDownload("it");
    // The English download ended after the switch to Italian and must not answer for it. Italian
    // itself got a 404, so there is nothing to play.
    manager->UpdateBundle();
    EXPECT_FALSE(Red());
    EXPECT_TRUE(host.Logged("AudioBundleManager: Couldn't find bundle at path = "));

    Load("fr");
    manager->UpdateBundle();
    FinishDownload("fr_more");
    // A finished download isn't used until the next swap, so voices don't change in between.
    EXPECT_FALSE(Red());
    manager->UpdateBundle();
    EXPECT_TRUE(Red());
}

TEST(VoiceBundleSettings, AnUnknownPlatformTakesAndroidsSuffixes) {
    Testing::TestHost host;
    Testing::FakeDevice::Install().platform = DevicePlatform::TvOS;
    const auto settings = New<AdditionalAudioBundleLoadSettings>();
    // The language is listed twice, and the first entry wins.
    settings->AndroidAudioBundles.SetAudioAdditionalTags({{"ru", {"_a", "_b"}}, {"ru", {"_c"}}});
    host.ExpectError("Not implemented platform tvos");
    EXPECT_EQ(settings->GetBundlesSuffixes("ru"), (std::vector<std::string>{"_a", "_b"}));
}

}  // namespace
}  // namespace Tavo::ToolKit
