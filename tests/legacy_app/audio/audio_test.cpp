/*
 * Checks the sound side of the legacy app: scene music, spoken voices and the sounds scene. Each
 * test spawns its components from JSON in a fresh ServicesHost and steps it before it acts, then
 * drives them by direct calls, by broadcasts on the EventBus or by SendMessage. Results are read
 * from audio groups, loaded bundles, the log and EnginePrefs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/platform/engine_prefs.h"
#include "interaction/audio/audio_controller.h"
#include "legacy_app/audio/audio_bundle.h"
#include "legacy_app/audio/audio_manager.h"
#include "legacy_app/audio/sounds_scene_controller.h"
#include "services/downloads/downloading_progress.h"
#include "services/services_host.h"

namespace Tavo::Plimsy {
namespace {

TEST(LegacyAudio, TheMusicFollowsThePartOfTheSceneAndTheSwitches) {
    Testing::ServicesHost host;
    host.Spawn(R"({"template": "Scenes/MainCamera"})");
    host.Spawn(
        R"({"components": {"AudioManager": {"_mainAudio": "Sounds/tune_cat", "_drawAudio": "Sounds/tune_car"}}})");
    host.Step();
    AudioManager& music = *AudioManager::instance;
    // The volumes of the gallery's and the drawing's music, summed over the sounds that play.
    const auto expectHeard = [&](float gallery, float drawing) {
        // Leaves time for a fade to end, so that the volumes compared are those at rest.
        host.StepSeconds(1.2);
        for (const auto& [name, volume] : {std::pair("MainAudio", gallery), std::pair("DrawAudio", drawing)}) {
            const Group& group = AudioController::GetGroup(name);
            float heard = 0;
            // Counts the group's volume once for each playing sound. Two copies playing at once
            // would give 0.82 instead of 0.41, and a group with nothing playing counts as 0
            // whatever its volume.
            for (const auto& sound : group.Sounds()) heard += sound->IsPlaying() ? group.Volume() : 0;
            EXPECT_NEAR(heard, volume, 0.001f) << name;
        }
    };

    music.ChangeScene(2);
    music.ChangeScene(2);
    expectHeard(0.41f, 0);
    music.ChangeScene(3);
    host.StepSeconds(0.5);
    // Half a second into a fade from 1 to 0.3 the volume is 1 - 0.7 * 0.5 = 0.65.
    EXPECT_NEAR(AudioController::GetGroup("DrawAudio").Volume(), 0.65f, 0.05f) << "on its way down from full";
    expectHeard(0, 0.3f);
    // The pause that the first change leaves behind must not silence the second.
    music.ChangeScene(2);
    music.ChangeScene(3);
    expectHeard(0, 0.3f);
    music.ChangeMode(false);
    // A notification that arrives while the music is switched off must not bring it back.
    EventBus::Broadcast(AudioManager::NotificationMessage, "", AudioManager::NotificationData());
    expectHeard(0, 0);
    music.ChangeMode(true);
    // With this preference at 0 the change to scene 2 is not followed: the drawing's music stays
    // at 0.3, where the gallery's would otherwise return at 0.41.
    EnginePrefs::SetInt("GameSoundsController", 0);
    music.ChangeScene(2);
    expectHeard(0, 0.3f);
}

TEST(LegacyAudio, VoicesChangeWithTheInformationViewAndOnlyAtTheSwap) {
    Testing::ServicesHost host;
    const auto voices = host.Spawn(R"({"components": {"AudioBundle": {}}})")->GetComponent<AudioBundle>();
    host.Step(3);
    EXPECT_FALSE(voices->GetAudioClip("red"));
    voices->UpdateBundle();
    EventBus::Broadcast(AfterCloseUIViewMessage, VornAppUIViewMode::InfoView);
    AppState::Instance()->SetCurrentLangStr("de");
    // The language is German by now, but closing the help view is no occasion to swap, so the
    // English voices stay whole.
    EventBus::Broadcast(AfterCloseUIViewMessage, VornAppUIViewMode::HelpView);
    EXPECT_TRUE(voices->IsIntegralAssetBundles("en"));

    EventBus::Broadcast(AfterCloseUIViewMessage, VornAppUIViewMode::InfoView);
    voices->UpdateBundle();
    EXPECT_TRUE(voices->IsIntegralAssetBundles("de"));
    EXPECT_FALSE(voices->IsIntegralAssetBundles("en"));
    EXPECT_TRUE(voices->GetAudioClip("red"));
}

TEST(LegacyAudio, ADownloadedBundleIsLoggedByItsName) {
    Testing::ServicesHost host;
    const auto voices = host.Spawn(R"({"components": {"AudioBundle": {}}})")->GetComponent<AudioBundle>();
    host.Step(3);
    voices->OnLoadComplete(
        New<ToolKit::DownloadingProgress>(ToolKit::BundleVersion("en", "", "", 0), AudioBundle::IsLoaded("en")));
    const auto lines = host.Log();
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) { return line.ends_with("Load: en"); }));
}

TEST(LegacyAudio, TheSoundsSceneWrapsAndRemembersOnlyStepsForward) {
    Testing::ServicesHost host;
    const auto scene = host.Spawn(
        R"({"components": {"AudioSource": {}, "RichText": {}, "SoundsSceneController": {"soundName": "@"}}})");
    host.Step();
    // Stepping back from the first sound wraps round the end and plays, yet stores nothing. The
    // step forward then returns to 0 and stores it; the default of -1 tells a stored 0 from a
    // missing key.
    scene->SendMessage("PrevSound");
    EXPECT_TRUE(scene->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(EnginePrefs::HasKey("CurrentSound"));
    scene->SendMessage("NextSound");
    EXPECT_EQ(EnginePrefs::GetInt("CurrentSound", -1), 0);
}

}  // namespace
}  // namespace Tavo::Plimsy
