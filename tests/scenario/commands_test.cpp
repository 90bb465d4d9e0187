/*
 * Runs short scenario scripts against a small stage and checks what their commands do to objects,
 * sounds, variables and the camera. The fixture spawns the stage, and Play turns a text into a
 * player, steps the host until it has finished and returns the time taken. Scripts name objects by
 * paths below the stage, written with an @, and leave results in variables that the tests read
 * from ScenarioPlayer. Commands given a missing object are expected to pass over it, so the rest
 * of a script still runs.
 */
#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/audio/audio.h"
#include "scenario/core/scenario_stages.h"
#include "scenario/focus_camera/super_cam2.h"
#include "support/scenario_fixture.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

/// A view of one unit a pixel, with a 200 x 200 box at (100, 50) whose clip moves it by 60 in a second.
class Commands : public testing::Test {
protected:
    // For paths that must exist, since the result is dereferenced. Where an object should be gone,
    // call Find directly and test the pointer.
    Transform& At(const char* path) { return *stage->transform().Find(path); }

    /// Plays to the end, and answers with the seconds that it took.
    float Play(std::string_view text) {
        // This is scaled time, so a script that sets the timescale to 0 seems to take none. The
        // camera test reads the real clock for that reason.
        const float start = Time::Now();
        const auto player = Testing::MakePlayer(text, stage);
        player->TryStart();
        EXPECT_TRUE(host.StepUntil([&] { return !player->IsPlaying(); })) << text;
        return Time::Now() - start;
    }

    // Must stay above the stage, whose initialiser already uses it.
    Testing::TestHost host;
    // A camera size of 360 is half the height of the view, which gives 720 units for 720 pixels.
    Ref<SceneObject> stage = host.Spawn(R"({"name": "Stage", "children": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {"size": 360}, "AudioListener": {}}},
        {"name": "Holder", "position": [100, 50], "children": [{"name": "Box", "scale": 25, "components": {
            "SpriteRenderer": {"sprite": "Art/UI/white"},
            "ClipPlayer": {"clips": [{"type": "AnimationClip", "name": "slide", "tracks": [
                {"field": "position", "ease": "Linear", "keys": [[0, [0, 0]], [1, [60, 0]]]}]}]}}}]},
        {"name": "Spots", "components": {"SceneObjectGroup": {}}, "children": [
            {"name": "A", "position": [1, 0], "tag": "Spot"}, {"name": "B", "position": [2, 0]}]}]})");
};

TEST_F(Commands, EveryWordOfThisFloorIsRegistered) {
    std::vector<std::string> words;
    for (const auto& [word, info] : ScenarioStages::StageInfoDictionary()) words.push_back(word);
    // The comparison is exact in both directions: a command that is added, renamed or removed
    // needs the same change here, and in the list below if it can be folded.
    EXPECT_THAT(words, testing::UnorderedElementsAre(
                           "macro", "nested", "if", "goto", "wait", "end", "End", "throw_error", "print", "timescale",
                           "fixedstep", "syncto", "getscenario", "!", "Dispatch", "!!", "send", "clone", "cloneB",
                           "destroy", "setactive", "show", "hide", "parent", "getparent", "getchild", "components_add",
                           "components_enable", "components_disable", "components_remove", "anim", "anim0", "anim0p",
                           "anim0r", "anim0s", "anim0pr", "anim0ps", "anim0rs", "animdev", "animspeed", "filter",
                           "sound", "voice", "voiceB", "soundfade", "soundstop", "soundvolume", "voicevolume",
                           "musicvolume", "mastervolume", "touch", "setmousebtn", "focuson", "focuson_b", "focuson_s",
                           "focuson_recalc_banners", "absolutely"));
    EXPECT_THAT(ScenarioStages::FoldoutStages(),
                testing::UnorderedElementsAre("macro", "nested", "if", "getscenario", "clone", "cloneB", "parent",
                                              "getparent", "getchild", "touch"));
    // The first word decides, and it has to match as a whole: arguments do no harm, but "cloned"
    // is not "clone".
    EXPECT_TRUE(ScenarioStages::IsStageFoldout("clone 2 3"));
    EXPECT_FALSE(ScenarioStages::IsStageFoldout("cloned"));
}

// The copy of the box takes the place of A, including its tag and its position. Moving it under
// the holder, which stands at (100, 50), must leave its world position at (1, 0, 0).
TEST_F(Commands, CloneReplacesTargetsAndNamesItsCopies) {
    Play("clone PT @Holder/Box\n {copy} := @Spots/A\n @Missing\nparent @Holder\n {copy}");
    const auto copy = ScenarioPlayer::GetObjVar("{copy}").As<SceneObject>();
    EXPECT_FALSE(stage->transform().Find("Spots/A"));
    EXPECT_EQ(copy->Tag(), "Spot");
    EXPECT_EQ(copy->transform().Parent(), &At("Holder"));
    EXPECT_EQ(copy->transform().Position(), Vector3(1, 0, 0));
}

// The filter narrows the group to B, so the destroy that follows removes B and spares both A and
// the group object itself. Neither the unknown component name nor the missing object stops the
// lines after them.
TEST_F(Commands, ObjectCommandsWorkThroughGroupsAndSkipWhatIsMissing) {
    Play(
        "components_add Looker Nonsense Material @Spots\nhide all @Holder\nsetactive 0 @Missing\n"
        "getchild first @Holder\ncomponents_remove ClipPlayer {first}\nfilter name=B @Spots\ndestroy @Spots");
    EXPECT_EQ(At("Spots").ChildCount(), 1);
    EXPECT_EQ(At("Spots/A").sceneObject().Components().size(), 2u);
    EXPECT_FALSE(At("Holder/Box").GetComponent<SpriteRenderer>()->Enabled());
    EXPECT_FALSE(At("Holder/Box").GetComponent<ClipPlayer>());
}

// The clip lasts a second, and the expected times follow from it. A speed of -2 takes 1 / 2
// second. At animspeed 4 three loops take 3 * 0.25 seconds, and the pause of 0.5 after each is not
// sped up, which makes 2.25. T1 sets the time for both loops together. For sounds the wait is sync
// divided by T, so 3 / 2 gives 1.5.
TEST_F(Commands, AnimationsAndSoundsTakeTheirTime) {
    const struct {
        const char* text;
        float seconds;
    } cases[] = {
        {"anim slide @Holder/Box", 1},
        {"anim slide S=-2 @Holder/Box", 0.5f},
        {"animspeed 4\nanim slide L=3 P=0.5 @Holder/Box", 2.25f},
        {"anim slide T=0.25 @Holder/Box", 0.25f},
        {"anim slide T1=3 L=2 @Holder/Box", 3},
        {"anim slide async @Holder/Box", 0},
        {"anim slide loop @Holder/Box\nanim slide stop @Holder/Box", 0},
        {"anim meow @Spots", 0},
        {"sound meow T=1 sync=0.5", 0.5f},
        {"sound meow T=2 loop sync=3\nsoundstop meow", 1.5f},
        {"sound absent sync=1", 0},
    };
    for (const auto& [text, seconds] : cases) EXPECT_NEAR(Play(text), seconds, 0.1f) << text;
    // The looped sound would play on for ever if soundstop had not removed it.
    EXPECT_FALSE(Audio::FindSound("meow"));
}

TEST_F(Commands, SynctoTakesTheSoundOfADirectChildOfTheCamera) {
    const auto child = [](const char* name, Transform& parent) { return SceneObject::Create(name, &parent); };
    const auto voice1 = child("voice1", At("Camera"))->AddComponent<AudioSource>();
    // Found as plain voice2, so the "Audio:" in front of an object's name does not matter.
    const auto voice2 = child("Audio:voice2", At("Camera"))->AddComponent<AudioSource>();
    child("voice3", child("Deeper", At("Camera"))->transform())->AddComponent<AudioSource>();
    // The order counts: the last two lines find no source and must leave the one set by the line
    // before them.
    const struct {
        const char* line;
        Ref<AudioSource> source;
    } cases[] = {
        {"syncto sound=voice1", voice1},
        {"syncto sound=voice2", voice2},
        {"syncto sound=Deeper/voice3", voice2},
        {"syncto sound=missing", voice2},
    };
    for (const auto& [line, source] : cases) {
        Play(line);
        EXPECT_EQ(ScenarioPlayer::SyncTimeSound, source) << line;
    }
}

// The clip moves the box by 60 in each loop. After a loop the parent takes over that distance and
// the box goes back to 0, so two loops bring the holder from 100 to 100 + 2 * 60 = 220.
TEST_F(Commands, Anim0HandsThePoseOnToTheParent) {
    Play("anim0p slide L=2 @Holder/Box");
    EXPECT_NEAR(At("Holder").Position().x, 220, 0.01f);
    EXPECT_EQ(At("Holder/Box").LocalPosition(), Vector3(0));
}

TEST_F(Commands, TouchTellsWhatANewPressHit) {
    // Started directly and not with Play, because this script repeats without end and Play would
    // wait for it.
    Testing::MakePlayer(
        "nested -1\n touch var=any\n  var=box @Holder/Box\n  var=holder @Holder\n  var=below all @Holder", stage)
        ->TryStart();
    // Its first step read the pointer between frames, which counts for the next frame.
    host.Step();
    const auto hits = [&] {
        host.Step();
        return ScenarioPlayer::GetVar("[any]") + ScenarioPlayer::GetVar("[box]") + ScenarioPlayer::GetVar("[holder]") +
               ScenarioPlayer::GetVar("[below]");
    };
    // The centre of the screen is the world's origin, so this is (190, 140), inside the box that
    // spans x 0 to 200 and y -50 to 150. The holder has no picture of its own and is hit only when
    // "all" takes in its children.
    host.user.MouseDown({830, 500});
    EXPECT_EQ(hits(), "1101");
    // The button is still down, but a press counts just in the frame in which it begins.
    EXPECT_EQ(hits(), "0000");
    host.user.MouseUp();
    host.Step();
    // World x is now 210, ten units to the right of the box, so the press is seen but hits
    // nothing.
    host.user.MouseDown({850, 500});
    EXPECT_EQ(hits(), "1000");
}

TEST_F(Commands, TheCameraFliesInRealTimeAndStaysWhenThereIsNothingToFit) {
    const auto view = [] {
        return Vector3(Vector2(Camera::Main()->transform().Position()), Camera::Main()->OrthographicSize());
    };
    Play("timescale 0\nfocuson size=0.5 vpos=0.1 @Holder");
    // The box is 200 high and should fill half of the view, which is then 400 high and has a size
    // of 200. The vpos moves the view's centre 20 below that of the box, from 50 to 30.
    EXPECT_TRUE(Approximately(view(), Vector3(100, 30, 200)));
    EXPECT_NEAR(Time::RealNow(), 0.5f, 0.05f);

    // The spots have nothing to draw and a size of 0 cannot be fitted, so height and size stay as
    // they were. The last line sets x alone.
    Play("focuson @Spots\nfocuson size=0 @Holder\nfocuson_s @Holder\nabsolutely x=3 time=0");
    EXPECT_TRUE(Approximately(view(), Vector3(3, 30, 200)));
    EXPECT_TRUE(host.Logged("CamScript Error: size = 0"));

    const auto dying = SuperCam2::instance();
    Destroy(dying);
    // Asked with no step in between, so an instance that is marked for destruction must already be
    // passed over.
    EXPECT_NE(SuperCam2::instance(), dying);
}

}  // namespace
}  // namespace Tavo::ToolKit
