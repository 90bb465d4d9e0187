/*
 * Plays clips through a source and judges them by the level that a recorder hears. The fixture
 * steps the host for some seconds and then reads that level. With a ramp clip the level is also
 * the playing position, so pitch, seeking, looping and pausing can be checked by ear against the
 * source's own time. Steady clips serve where volume, mixer groups or the place of the source
 * change the level instead.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "support/sound_recorder.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using Testing::SteadyClip;

constexpr float Tolerance = 0.005f;

/// One second that rises from 0 to 1 on the left, so that the level tells the position, and is silent on the right.
Ref<AudioClip> Ramp() {
    std::vector<float> samples;
    // Samples are interleaved, left then right, so 24000 pairs at 24000 a second last one second.
    for (int i = 0; i < 24000; ++i) samples.insert(samples.end(), {static_cast<float>(i) / 24000, 0});
    return AudioClip::FromSamples("ramp", samples, 2, 24000);
}

class Sounding : public testing::Test {
protected:
    float LevelAfter(double seconds) {
        host.StepSeconds(seconds);
        return heard.Level();
    }

    // The host is declared first, so it is running before the source is created and outlives it.
    Testing::TestHost host;
    Testing::SoundRecorder heard;
    Ref<AudioSource> source = SceneObject::Create()->AddComponent<AudioSource>();
};

TEST_F(Sounding, FollowsItsPitchInRealTimeAndEndsAtPositionZero) {
    source->SetClip(Ramp());
    source->Play();
    Time::SetScale(0);
    // Each step lasts 0.2 seconds and starts where the last one ended: 0 + 0.2, then + 0.6, then -
    // 0.4, then + 0.1. The time scale of zero must not hold the sound back.
    const struct {
        float pitch, position;
    } steps[] = {{1, 0.2f}, {3, 0.8f}, {-2, 0.4f}, {0.5f, 0.5f}};
    for (const auto& [pitch, position] : steps) {
        source->SetPitch(pitch);
        EXPECT_NEAR(LevelAfter(0.2), position, Tolerance);
        EXPECT_NEAR(source->Time(), position, Tolerance);
        EXPECT_EQ(heard.Level(1), 0);
    }
    source->SetPitch(0);
    host.StepSeconds(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, Tolerance);

    // Backwards from 0.5 the start is reached within the 0.6 seconds, which ends playback. Playing
    // again at a negative pitch from position zero begins at the end of the clip, hence 0.9 after
    // 0.1 seconds.
    source->SetPitch(-1);
    EXPECT_EQ(LevelAfter(0.6), 0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
    source->Play();
    EXPECT_NEAR(LevelAfter(0.1), 0.9f, Tolerance);
}

TEST_F(Sounding, PausesSeeksAndLoops) {
    source->SetClip(Ramp());
    source->SetLoop(true);
    source->SetTime(0.5f);
    source->Play();
    // 0.5 + 0.7 passes the end of the one-second clip and wraps to 0.2.
    EXPECT_NEAR(LevelAfter(0.7), 0.2f, Tolerance);
    source->Pause();
    EXPECT_EQ(LevelAfter(0.3), 0);
    source->Resume();
    EXPECT_NEAR(LevelAfter(0.1), 0.3f, Tolerance);

    // The position stands still while the window is minimized: 0.3 goes on to 0.4, not 0.7.
    host.user.SetMinimized(true);
    host.StepSeconds(0.3);
    host.user.SetMinimized(false);
    EXPECT_NEAR(LevelAfter(0.1), 0.4f, Tolerance);

    Destroy(source->Clip());
    EXPECT_EQ(LevelAfter(0.1), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sounding, IsScaledByVolumeMixerAndMaster) {
    host.WriteContent("Mixer.json", R"({"type": "AudioMixer", "groups": [
        {"name": "all", "parameter": "level"}, {"name": "half", "parent": "all", "decibels": -6.0206}]})");
    const auto mixer = Resources::Load<AudioMixer>("Mixer");
    source->SetClip(SteadyClip("tone", 2));
    source->SetVolume(0.8f);
    source->SetOutputGroup(mixer->Groups().at(1));
    source->Play();
    // -6.0206 decibels halve the level, so 0.8 * 0.5 = 0.4. Setting the parent group to -20
    // decibels multiplies that by 0.1, and clearing the parameter takes it back.
    EXPECT_NEAR(LevelAfter(0.1), 0.4f, Tolerance);
    EXPECT_TRUE(mixer->SetFloat("level", -20));
    EXPECT_NEAR(LevelAfter(0.1), 0.04f, Tolerance);
    EXPECT_TRUE(mixer->ClearFloat("level"));
    AudioListener::SetMasterVolume(0.5f);
    EXPECT_NEAR(LevelAfter(0.1), 0.2f, Tolerance);
    source->SetMuted(true);
    EXPECT_NEAR(LevelAfter(0.1), 0, Tolerance);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sounding, APositionalSourceIsHeardOnItsSide) {
    SceneObject::Create()->AddComponent<AudioListener>();
    source->SetClip(AudioClip::FromSamples("mono", std::vector(48000, 0.5f), 1, 48000));
    source->transform().SetPosition({-900, 0, 0});
    source->Play();
    host.Step(5);
    EXPECT_NEAR(heard.Level(0), heard.Level(1), Tolerance);
    source->SetSpatialBlend(1);
    host.Step(5);
    EXPECT_GT(heard.Level(0), 2 * heard.Level(1));
}

TEST_F(Sounding, PlaysAPackagedFileForItsLengthAndRefusesADamagedOne) {
    source->SetClip(Resources::Load<AudioClip>("Sounds/boing"));
    source->Play();
    EXPECT_TRUE(host.StepUntil([&] { return !source->IsPlaying(); }));
    // The clock started at zero, so it now shows how long the clip played, to within about a
    // frame.
    EXPECT_NEAR(Time::Now(), source->Clip()->Length(), 0.02f);
    EXPECT_GT(heard.Peak(), 0.05f);

    heard.Clear();
    source->SetClip(Resources::Load<AudioClip>("Sounds/DrawBackground"));
    source->Play();
    host.StepSeconds(2);
    EXPECT_GT(heard.Peak(), 0.01f) << "a long file, decoded in the background";

    host.WriteContent("Sounds/bad.ogg", "OggS and then nothing");
    host.ExpectError("bad.ogg");
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/bad"));
}

}  // namespace
}  // namespace Tavo
