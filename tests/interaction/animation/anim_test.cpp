/*
 * Plays one clip through a ClipPlayer and through an Animator behind the same kind of handle, and
 * checks that both agree on position, time and end. A test spawns an object from JSON, gets a
 * handle by clip name and steps the host frame by frame. The clip moves x by 60 units a second and
 * the host runs 60 frames a second, so x tells the clip time. Later tests fit a sound to the clip
 * and let a scheduler start it.
 */
#include "interaction/animation/anim.h"

#include <gtest/gtest.h>

#include "interaction/animation/anim_clips_play_manager.h"
#include "interaction/animation/anim_old.h"
#include "interaction/audio/sound.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

constexpr const char* OnPlayer = R"({"components": {"ClipPlayer": {}}})";
constexpr const char* OnAnimator = R"({"name": "Owl", "components": {"Animator": {"graph": {"type": "AnimatorGraph",
    "states": [{"name": "Idle"}, {"name": "hoot", "clip": "Animations/hoot"}]}}}})";

/// The clip "hoot", which has a sound of its name, moves x from 0 to 120 in two seconds.
class AnimFacade : public testing::Test {
protected:
    AnimFacade() {
        host.WriteContent("Animations/hoot.json", R"({"type": "AnimationClip",
            "tracks": [{"field": "position.x", "ease": "Linear", "keys": [[0, 0], [2, 120]]}]})");
    }

    static float X(const Ref<SceneObject>& object) { return object->transform().LocalPosition().x; }

    Testing::TestHost host{{.development = true}};
};

TEST_F(AnimFacade, BothBackEndsPlayBySpeedOrRate) {
    // With isRate the number counts plays per second: 2 plays of a two-second clip need speed 4,
    // so ten frames give x 40 and the whole takes 30 frames. A negative speed starts at the end:
    // at -2, ten frames lead from 120 down to 100.
    const struct {
        float speed;
        bool isRate;
        float xAfterTenFrames;
        int frames;
    } cases[] = {{1, false, 10, 120}, {-2, false, 100, 60}, {2, true, 40, 30}, {-1, true, 100, 60}};
    for (const char* json : {OnPlayer, OnAnimator}) {
        for (const auto& [speed, isRate, x, frames] : cases) {
            SCOPED_TRACE(std::to_string(speed) + json);
            const auto object = host.Spawn(json);
            const auto anim = AnimBasic::Create(object, "hoot");
            anim->Play(speed, isRate);
            host.Step(10);
            EXPECT_NEAR(X(object), x, 0.01f);
            EXPECT_NEAR(anim->Time(), x / 60, 0.001f);
            // With the ten frames above, this stops one frame short of the end, and the next two
            // steps pass it.
            host.Step(frames - 11);
            EXPECT_TRUE(anim->IsPlaying());
            host.Step(2);
            EXPECT_FALSE(anim->IsPlaying());
            EXPECT_EQ(X(object), speed > 0 ? 120 : 0);
            DestroyImmediately(object);
            EXPECT_FALSE(anim->IsActive());
        }
    }
}

TEST_F(AnimFacade, BothBackEndsFoldTimeAndStopWhereTheyAre) {
    // Folded into two seconds, ping-pong turns 3 into 4 - 3 = 1 and mirrors -1 to 1, a loop adds
    // one length to -0.5, and a single play holds 3 at 2.
    const struct {
        ClipWrap mode;
        float time, folded;
    } cases[] = {
        {ClipWrap::PingPong, 3, 1}, {ClipWrap::PingPong, -1, 1}, {ClipWrap::Loop, -0.5f, 1.5f}, {ClipWrap::Once, 3, 2}};
    for (const char* json : {OnPlayer, OnAnimator}) {
        const auto object = host.Spawn(json);
        const auto anim = AnimBasic::Create(object, "hoot");
        for (const auto& [mode, time, folded] : cases) {
            anim->SetWrapMode(mode);
            anim->Play(1, false);
            anim->SetTime(time);
            EXPECT_EQ(anim->WrapAnimTime(), folded);
            // A change of mode must keep the folded time: a raw 3 would be clamped to 2 here,
            // where ping-pong showed 1.
            anim->SetWrapMode(ClipWrap::ClampForever);
            EXPECT_EQ(anim->Time(), folded);
        }
        // The time is a share of the length: a quarter of two seconds is 0.5 s, hence x 30, and
        // Stop must leave that pose alone.
        Anim::SetAnimTime(object, "hoot", 0.25f);
        anim->Stop();
        host.Step(5);
        EXPECT_EQ(X(object), 30);
    }
}

TEST_F(AnimFacade, FindsWhatToPlayOrSaysWhyNot) {
    const auto object = host.Spawn(R"({"components": {"Animator": {}, "ClipPlayer": {}}})");
    EXPECT_FALSE(AnimBasic::Create(object, ""));
    EXPECT_FALSE(AnimBasic::Create(object, "missing"));
    AnimBasic::Create(object, "hoot")->Play(1, false);
    host.Step(10);
    const auto playing = AnimBasic::Create(object, "").As<AnimOld>();
    EXPECT_EQ(playing->AnimName(), "hoot");
    EXPECT_FALSE(playing->AnimWasSpecified());
    AnimOldExtension::ResetAnimation(*playing);
    host.Step();
    EXPECT_EQ(X(object), 0);

    // Both folders now hold a "hoot"; length 7 instead of 2 shows that "Animation" goes before
    // "Animations".
    host.WriteContent("Animation/hoot.json", R"({"type": "AnimationClip", "length": 7})");
    EXPECT_EQ(AnimBasic::Create(host.Spawn(OnPlayer), "hoot")->Length(), 7);

    host.ExpectError("Attempt to get \"hoot\" animation state of null object");
    host.ExpectError("anim hoot: object Stone has no Animation or Animator component!");
    host.ExpectError("Animation state 'fly' not found (object: 'Owl')");
    EXPECT_FALSE(AnimBasic::Create(nullptr, "hoot"));
    EXPECT_FALSE(AnimBasic::Create(host.Spawn(R"({"name": "Stone"})"), "hoot"));
    // Unlike the two cases above, an unknown Animator state still yields a handle, which is used
    // here without a check.
    AnimBasic::Create(host.Spawn(OnAnimator), "fly")->Play(1, false);
}

TEST_F(AnimFacade, FitsTheSoundToTheAnimation) {
    Testing::AddPixelCamera();
    Ref<Sound> sound;
    // The clip has to fit into 0.5 s, so its speed is 2 / 0.5 = 4, and the sound gets the same 0.5
    // s.
    EXPECT_EQ(
        Anim::PlayWithSound(sound, host.Spawn(OnAnimator), "hoot", {.animSpeed = 0.5f, .speedIsTime = true})->Speed(),
        4);
    EXPECT_NEAR(sound->PlayLength(), 0.5f, 1e-4f);
    Anim::PlayWithSound(sound, host.Spawn(OnPlayer), "hoot", {.animSpeed = 2, .wrapMode = ClipWrap::Loop});
    EXPECT_NEAR(sound->PlayLength(), 1, 1e-4f);
    EXPECT_TRUE(sound->Loop());
    EXPECT_EQ(Anim::PlayWithSound(sound, host.Spawn(OnPlayer), "hoot", {.timeStart = 1, .alignSound = false})->Time(),
              1);
    EXPECT_EQ(sound->Pitch(), 1);

    for (const char* json : {OnPlayer, OnAnimator}) {
        const auto object = host.Spawn(json);
        // A play time of zero has no finite speed, so the clip is expected to reach its end pose
        // within one frame.
        const auto instant = Anim::PlayWithSound(object, "hoot", {.animSpeed = 0, .speedIsTime = true});
        host.Step();
        EXPECT_FALSE(instant->IsPlaying());
        EXPECT_EQ(X(object), 120);
    }
}

TEST_F(AnimFacade, SchedulerDelaysScalesAndRepeatsOnTheLastCarrier) {
    const auto first = host.Spawn(R"({"components": {"ClipPlayer": {"clip": "Animations/hoot"}}})");
    const auto last = host.Spawn(R"({"components": {"ClipPlayer": {"clip": "Animations/hoot"}}})");
    const auto scheduler =
        host.Spawn(R"({"components": {"AnimClipsPlayManager": {"useScaleSpeed": true, "scaleSpeed": 2,
        "animClipItems": [{}, {"clip": "Animations/hoot", "frameStart": 60, "speed": 2, "repeat": 3}]}}})")
            ->GetComponent<AnimClipsPlayManager>();
    // Three repeats of two seconds at speed 2 * 2 make 1.5 s, or 90 frames, without the wait
    // before them. The scale also halves that wait, from 60 frames to 30.
    EXPECT_EQ(scheduler->GetTotalAnimationLength(), 1.5f);
    const auto framesUntilPlaying = [&](bool playing) {
        int frames = 0;
        for (; frames < 200 && last->GetComponent<ClipPlayer>()->IsPlaying() != playing; ++frames) host.Step();
        return frames;
    };
    EXPECT_NEAR(framesUntilPlaying(true), 31, 1);
    EXPECT_NEAR(framesUntilPlaying(false), 90, 3);
    EXPECT_EQ(X(first), 0);

    scheduler->StartPlayAnim();
    // A result of 200 is the cap of the loop: the clip didn't start, because a finished scheduler
    // needs ResetPlayMode before it can play again.
    EXPECT_EQ(framesUntilPlaying(true), 200);
    scheduler->ResetPlayMode();
    scheduler->StartPlayAnim();
    EXPECT_NEAR(framesUntilPlaying(true), 31, 1);
    scheduler->StopAllAnimations();
    EXPECT_EQ(framesUntilPlaying(true), 200);
}

}  // namespace
}  // namespace Tavo::ToolKit
