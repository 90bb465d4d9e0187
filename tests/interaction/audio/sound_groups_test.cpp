/*
 * Checks how sounds are played, faded, paused and removed, from single groups up to the Audio
 * facade and the mixer. A test starts a steady clip, lets time pass and reads the output level,
 * which is the product of the volumes and fades on the way. Sounds without a carrier hang on the
 * main camera, so several tests take the camera away or play while objects are being destroyed.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "interaction/audio/audio.h"
#include "interaction/audio/audio_controller.h"
#include "interaction/audio/mixer_routing.h"
#include "interaction/audio/sound_scene.h"

namespace Tavo::ToolKit {
namespace {

using Testing::SteadyClip;

class SoundGroups : public SoundScene {
protected:
    Group& group = AudioController::GetGroup("test");
    Ref<AudioClip> tone = SteadyClip("tone", 4);
};

TEST_F(SoundGroups, FadesAreLinearAndMultiply) {
    const Ref<Sound> sound = group.Play(tone, 1, /*loop=*/true);
    // The volume is capped at 1, or the level after a quarter of the fade would be 1.5 instead of
    // 0.75.
    sound->SetVolume(2);
    sound->Fade(1, 0);
    EXPECT_NEAR(LevelAfter(0.25), 0.75f, Tolerance);
    group.Fade(0.5f, 0);
    // The sound is half way through its one second and the group half way through its 0.5 s, hence
    // 0.5 * 0.5.
    EXPECT_NEAR(LevelAfter(0.25), 0.5f * 0.5f, Tolerance);

    // A negative length cancels the fade and leaves the sound at 0.5. The silence that follows
    // comes from the group, whose own fade runs on to 0.
    sound->Fade(-1, 0);
    EXPECT_NEAR(LevelAfter(0.5), 0, Tolerance);
    group.SetVolume(1);
    sound->Fade(0, 1);
    EXPECT_NEAR(LevelAfter(0.1), 0.5f, Tolerance) << "cancelled where it was, and a fade of no length changes nothing";
    group.SetEnabled(false);
    EXPECT_NEAR(LevelAfter(0.1), 0, Tolerance);

    // A target of -1 unloads a sound after its fade, but on a group it leaves the sounds alive.
    group.Fade(0.1f, -1);
    host.StepSeconds(0.2);
    EXPECT_TRUE(IsLive(sound));
    sound->Fade(0.1f, -1);
    host.StepSeconds(0.2);
    EXPECT_FALSE(IsLive(sound));
    EXPECT_EQ(Camera::Main()->transform().ChildCount(), 0);
}

TEST_F(SoundGroups, EndedSoundsGoAndPausedOnesStay) {
    const Ref<Sound> paused = group.Play(tone);
    paused->SetPaused(true);
    const auto carrier = SceneObject::Create();
    // Played backwards, the clip starts at its end, and its length is 4 / -8 = -0.5 s. It is over
    // after the 0.6 s below, and its source is taken off the carrier.
    const Ref<Sound> backwards = group.Play(carrier, tone, -8);
    EXPECT_NEAR(backwards->Time(), 4, 0.001f);
    EXPECT_EQ(backwards->PlayLength(), -0.5f);
    host.StepSeconds(0.6);
    EXPECT_EQ(group.Sounds(), std::vector{paused});
    EXPECT_EQ(group.SoundsCount(), 1);
    EXPECT_FALSE(carrier->GetComponent<AudioSource>());

    // Calls on a sound that has ended are allowed and change nothing; its length then reads as
    // infinite.
    backwards->SetPlayLength(1);
    backwards->SetPaused(false);
    EXPECT_EQ(backwards->PlayLength(), Infinity);
    paused->SetPaused(false);
    EXPECT_NEAR(LevelAfter(0.1), 1, Tolerance);
}

TEST_F(SoundGroups, LosingTheListenerUnloadsWhatWasHeardThroughIt) {
    const auto carrier = SceneObject::Create();
    const auto play = [&] { return group.Play(tone, carrier, 0); };
    const Ref<Sound> plain = play(), fading = play(), staying = play(), marked = play();
    fading->UnloadFade = 1;
    staying->UnloadFade = -1;
    marked->DontDestroy = true;
    // A disabled listener isn't a lost one, so all four sounds stay.
    AudioController::Listener()->SetEnabled(false);
    host.Step(2);
    EXPECT_EQ(group.SoundsCount(), 4);

    DestroyImmediately(Camera::Main()->sceneObject());
    EXPECT_FALSE(group.Play(tone)) << "nothing to play on";
    const Ref<Sound> later = play();
    host.StepSeconds(0.5);
    // The plain sound went with the camera. The fading one is half way through its second, -1
    // keeps a sound playing, and the one started afterwards never had a listener to lose.
    EXPECT_EQ(group.Sounds(), (std::vector{fading, staying, marked, later}));
    EXPECT_NEAR(fading->Volume(), 0.5f, Tolerance);

    group.StopAll();
    EXPECT_EQ(group.Sounds(), std::vector{marked});
    group.StopAll(/*force=*/true);
    EXPECT_EQ(group.SoundsCount(), 0);
}

TEST_F(SoundGroups, TheFacadePlaysFindsAndAborts) {
    Audio::SetVoiceVolume(0.5f);
    // Four seconds of clip in eight make speed 0.5, so one second leads from 1.5 to 2. The level
    // is the sound's 0.5 times the voice volume 0.5.
    const Ref<Sound> voice = Audio::PlaySound(tone, 0.5f, 8, /*speedIsTime=*/true, false, 1.5f, "voice_main");
    EXPECT_NEAR(LevelAfter(1), 0.25f, Tolerance);
    EXPECT_NEAR(voice->Time(), 2, 0.001f);
    // No speed fits a play time of zero, so there is no sound.
    EXPECT_FALSE(Audio::PlaySound(tone, 1, 0, /*speedIsTime=*/true));
    EXPECT_FALSE(Audio::PlaySound("no such clip"));

    const Ref<Sound> effect = Audio::PlaySound("boing");
    effect->DontDestroy = true;
    EXPECT_EQ(effect->Group().Name(), "sfx");
    EXPECT_TRUE(Camera::Main()->transform().Find("Audio:boing"));
    EXPECT_EQ(Audio::FindSound(tone), voice);
    // DontDestroy protects a sound from the general abort, but not from the one by name below.
    Audio::AbortAllSounds();
    EXPECT_FALSE(Audio::FindSound(tone));
    EXPECT_EQ(Audio::FindSound("boing"), effect);
    Audio::AbortSound("boing");
    EXPECT_EQ(LevelAfter(0.1), 0);
}

TEST_F(SoundGroups, ClicksNeverPileUp) {
    const auto click = [] {
        Audio::PlayClick();
        return Audio::ClickSound;
    };
    const Ref<Sound> first = click();
    EXPECT_EQ(click(), first);
    // A click that can still be heard is reused, but a silent one would swallow the next click, so
    // it is replaced.
    first->SetVolume(0);
    const Ref<Sound> second = click();
    EXPECT_TRUE(!IsLive(first) && IsLive(second));
    EXPECT_TRUE(host.StepUntil([&] { return second->Stopped(); }));
    EXPECT_TRUE(IsLive(click()));
}

class ClicksWhenDestroyed : public Component {
    void WhenDestroyed() override { Audio::PlayClick(); }
};

TEST_F(SoundGroups, DestroyCallbacksMayPlayWhileTheAppQuits) {
    group.Play(tone);
    const auto object = SceneObject::Create();
    object->SurviveSceneLoads();
    object->AddComponent<ClicksWhenDestroyed>();
    // The object survives scene loads and is destroyed as the app quits, when its callback asks
    // for a click. No sound may be created then.
    host.Quit();
    EXPECT_FALSE(Audio::ClickSound);
}

TEST_F(SoundGroups, DestroyCallbacksMayPlayOnACameraThatGoesWithThem) {
    const auto root = SceneObject::Create();
    root->AddComponent<ClicksWhenDestroyed>();
    // The camera is a child of the object being destroyed, so a click placed on it has to vanish
    // too and must not stay in the count.
    Camera::Main()->transform().SetParent(root->transform());
    Destroy(root);
    EXPECT_EQ(LevelAfter(0.1), 0);
    EXPECT_EQ(AudioController::SoundsCount(), 0);
}

using MixerRouting = SoundScene;

TEST_F(MixerRouting, SoundsGoToTheGroupOfTheirNameOrOfTheirClip) {
    // Of the two groups called "sfx" the first is used: the second would lower the level to a
    // hundredth with its -40 decibels. "pop" is listed under two groups, and again the first one
    // gets it.
    host.WriteContent("AudioMixers/VornAudioMixer.json", R"({"type": "AudioMixer", "groups": [
        {"name": "sfx", "parameter": "effects"}, {"name": "sfx", "decibels": -40}, {"name": "soft"}]})");
    host.WriteContent("AudioMixers/AudioMixerGroupSettings.json",
                      R"({"type": "AudioMixerGroupSettings", "audioGroups": [
        {"groupName": "soft", "clips": ["Sounds/pop"]}, {"groupName": "sfx", "clips": ["Sounds/pop"]}]})");
    host.ExpectError("Audio mixer groups must have unique names");

    Audio::PlaySound(SteadyClip("tone", 1));
    EXPECT_TRUE(VornAudioMixer::SetFloat("effects", 0.5f, /*convertDB=*/true));
    EXPECT_NEAR(LevelAfter(0.1), 0.5f, Tolerance);
    EXPECT_EQ(Audio::PlaySound("pop")->Source()->OutputGroup()->Name(), "soft");

    float decibels = 0;
    VornAudioMixer::SetFloat("effects", 0, /*convertDB=*/true);
    EXPECT_TRUE(VornAudioMixer::GetFloat("effects", decibels));
    // Zero has no finite decibel value, so silence is stored as -144.
    EXPECT_EQ(decibels, -144);
    EXPECT_FALSE(VornAudioMixer::ClearFloat("unknown"));
}

TEST_F(MixerRouting, WithoutAMixerParametersAnswerFalse) {
    // The file under the mixer's path holds another type, so no mixer is loaded and each call has
    // to report failure.
    host.WriteContent("AudioMixers/VornAudioMixer.json", R"({"type": "AudioMixerGroupSettings"})");
    float value = 0;
    EXPECT_FALSE(VornAudioMixer::GetFloat("any", value) || VornAudioMixer::SetFloat("any", 1) ||
                 VornAudioMixer::ClearFloat("any") || VornAudioMixer::GetGroup("sfx"));
}

}  // namespace
}  // namespace Tavo::ToolKit
