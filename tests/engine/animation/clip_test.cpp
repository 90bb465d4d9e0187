/*
 * Checks the three ways to play animation: single clips through ClipPlayer, state graphs through
 * Animator and arranged tracks through TimelinePlayer. Most tests play the same clip, "Slide", on
 * an object that carries a Puppet. The position shows where playback stands, and the text gathered
 * by Puppet shows which events fired and in what order. Expected values come from counting frames,
 * 60 to the second, so an x of 20 means 20 frames of playback at normal speed.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline_player.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type.h"
#include "engine/scene/instantiate.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using Testing::TestHost;

/// Has something of every kind to key, and notes the events that it gets.
struct Puppet : Component {
    // Tracks and events address a component by the names given here. A field or method left out
    // could not be reached from a clip.
    static void Describe(Type<Puppet>& type) {
        type.Field("count", &Puppet::count)
            .Field("tint", &Puppet::tint)
            .Method("Hear", &Puppet::Hear)
            .Method("Act", &Puppet::Act);
    }

    void Hear(const std::string& text) { heard += text; }
    void Act() { act(); }

    int count = 0;
    Color tint = Colors::Red;
    std::string heard;
    // Set by a test that needs an event to run code of its own; it has to be filled before an
    // event calls Act.
    Action act;
};

/// Counts how often its state is left.
struct ExitCounter : AnimatorStateBehaviour {
    void WhenStateLeft(Animator& animator) override { ++animator.GetComponent<Puppet>()->count; }
};

/// "Slide" moves x from 0 to 60 in one second, one unit a frame, and says "a", "b" and "c" at its start, middle and
/// end.
class Clips : public testing::Test {
protected:
    Clips() {
        // The types must be known before any JSON names them, so this precedes the spawning in the
        // tests.
        RegisterTypes<Puppet, ExitCounter>();
        // The events are listed out of order on purpose: playback has to follow their times, not
        // their places in the file.
        host.WriteContent("Slide.json", R"({"type": "AnimationClip",
            "tracks": [{"field": "position.x", "ease": "Linear", "keys": [[0, 0], [1, 60]]}],
            "events": [{"time": 1, "method": "Hear", "text": "c"}, {"time": 0, "method": "Hear", "text": "a"},
                       {"time": 0.5, "method": "Hear", "text": "b"}]})");
    }

    template <class Player>
    Ref<Player> Spawn(const std::string& player, const std::string& more = {}) {
        // The first text goes among the components and the second behind them, so the latter must
        // begin with a comma. A repeated call points object and puppet at the new spawn, whose
        // puppet has heard nothing yet.
        object = host.Spawn(R"({"components": {"Puppet": {}, )" + player + "}" + more + "}");
        puppet = object->GetComponent<Puppet>();
        return object->GetComponent<Player>();
    }

    float X() const { return object->transform().LocalPosition().x; }

    TestHost host;
    Ref<SceneObject> object;
    Ref<Puppet> puppet;
};

TEST_F(Clips, WrapAndFireEventsAtAnySpeed) {
    const struct {
        ClipWrap wrap;
        float speed;
        int frames;
        float x;
        bool playing;
        const char* heard;
    } cases[] = {
        {ClipWrap::Default, 1, 20, 20, true, "a"},       {ClipWrap::Once, 1, 80, 60, false, "abc"},
        {ClipWrap::Once, -1, 20, 40, true, "c"},         {ClipWrap::Once, -2, 40, 0, false, "cba"},
        {ClipWrap::Once, Infinity, 1, 60, false, "abc"}, {ClipWrap::ClampForever, 1, 200, 60, true, "abc"},
        {ClipWrap::Loop, 1, 100, 40, true, "abcab"},     {ClipWrap::Loop, -1, 100, 20, true, "cbacb"},
        {ClipWrap::PingPong, 1, 130, 10, true, "abcba"},
    };
    // An event at the very start fires on the first frame, and one at a turning point fires once:
    // PingPong over 130 frames passes 60 and returns to 0 at frame 120, which gives "abcba" and x
    // = 10. Backwards play starts from the end, so Loop at -1 is at 60 - 40 = 20 after 100 frames.
    // ClampForever rests at the end but still counts as playing, unlike Once.
    for (const auto& [wrap, speed, frames, x, playing, heard] : cases) {
        SCOPED_TRACE(EnumName(wrap) + " at " + std::to_string(speed));
        const auto player = Spawn<ClipPlayer>(R"("ClipPlayer": {"clip": "Slide"})");
        player->DefaultState()->SetWrap(wrap);
        player->DefaultState()->SetSpeed(speed);
        player->Play();
        host.Step(frames);
        EXPECT_NEAR(X(), x, 0.01f);
        EXPECT_EQ(player->IsPlaying(), playing);
        EXPECT_EQ(puppet->heard, heard);
    }
}

TEST_F(Clips, KeyPosesSwitchesAndDescribedFields) {
    const auto player = Spawn<ClipPlayer>(R"("ClipPlayer": {"clip": {"type": "AnimationClip", "name": "All", "tracks": [
        {"path": "Arm", "field": "position", "relative": true, "keys": [[0, [0, 0]], [2, [20, 40]]]},
        {"path": "Arm", "field": "scale", "relative": true, "keys": [[0, 1], [2, 5]]},
        {"path": "Arm", "field": "rotation", "keys": [[0, 0], [2, 540]]},
        {"path": "Arm", "field": "active", "keys": [[0, false], [1.1, true]]},
        {"path": "Nobody", "field": "active", "keys": [[0, false]]},
        {"field": "position.y", "spline": true, "keys": [[0, 0], [0.5, 5], [2.5, 25], [3, 30]]},
        {"component": "Puppet", "field": "count", "keys": [[0, 3], [1.1, 9]]},
        {"component": "Puppet", "field": "tint", "keys": [[0, "#000000"], [2, "#ffffff", "InQuad"]]},
        {"component": "Puppet", "field": "tint.a", "keys": [[0, 0], [2, 1]]},
        {"component": "Puppet", "field": "typo", "keys": [[0, 0]]}]}})",
                                          R"(, "children": [{"name": "Arm", "position": [1, 2, 3], "scale": 2}])");
    // Announced before playing because the unknown field is reported as an error. The path
    // "Nobody", which matches no child, gets no such announcement: it is passed over quietly.
    host.ExpectError("no field \"typo\"");
    player->Play();
    player->DefaultState()->SetTime(1);
    player->Sample();
    // Relative tracks build on the pose that the arm had at first. Sampling twice shows that the
    // offset is not added again.
    player->Sample();

    const Transform& arm = object->transform().Child(0);
    // Halfway through the two seconds the offset is (10, 20), on top of the arm's own (1, 2, 3).
    // For scale, relative means a factor: 2 * 3 = 6.
    EXPECT_LT(Distance(arm.LocalPosition(), Vector3(11, 22, 3)), 1e-4f);
    EXPECT_NEAR(arm.LocalScale().y, 6, 1e-4f);
    // Half of 540 degrees: the angle is interpolated as a number, without a shortcut over the
    // nearest turn.
    EXPECT_NEAR(arm.LocalEulerAngles().z, 270, 1e-2f);
    // Switches and whole numbers hold their last key until the next one is due at 1.1; they are
    // not blended.
    EXPECT_FALSE(arm.sceneObject().ActiveSelf());
    // The keys lie on one straight line of 10 units a second, though unevenly spaced in time, and
    // the spline must not bend it.
    EXPECT_NEAR(object->transform().LocalPosition().y, 10, 1e-4f);
    EXPECT_EQ(puppet->count, 3);
    // The ease is written on the key that ends the stretch: InQuad at half way gives 0.5 * 0.5 =
    // 0.25. The alpha has a track of its own, which is linear here and sets 0.5.
    EXPECT_TRUE(Approximately(puppet->tint, Color(0.25f, 0.25f, 0.25f, 0.5f)));
}

TEST_F(Clips, MistakesInFilesAreRefused) {
    // In turn: no keys, times that run backwards, keys with different numbers of components, five
    // components, and a transition to a state that does not exist. Each text begins with the
    // type's name because it is placed right behind "type".
    for (const char* body : {
             R"("AnimationClip", "tracks": [{"field": "scale", "keys": []}])",
             R"("AnimationClip", "tracks": [{"field": "scale", "keys": [[1, 0], [0, 1]]}])",
             R"("AnimationClip", "tracks": [{"field": "scale", "keys": [[0, 1], [1, [1, 2]]]}])",
             R"("AnimationClip", "tracks": [{"field": "scale", "keys": [[0, [1, 2, 3, 4, 5]]]}])",
             R"("AnimatorGraph", "states": [{"name": "A", "transitions": [{"to": "B"}]}])",
         }) {
        const Json json = Json::Parse(std::string(R"({"type": )") + body + "}");
        EXPECT_THROW(ContentReader(Resources::Library()).Resolve(json, &IsA<Asset>), FormatError) << body;
    }
}

TEST_F(Clips, PlayerPlaysOneStateAndLetsGoAtItsEnd) {
    const auto player = Spawn<ClipPlayer>(
        R"("ClipPlayer": {"clip": "Slide", "playAutomatically": true, "clips": ["Slide", {"name": "Twin", "clip": "Slide"}]})");
    host.Step(10);
    player->Play("Slide");
    player->SetEnabled(false);
    host.Step(10);
    player->SetEnabled(true);
    host.Step(10);
    // Of the 30 frames the 10 spent disabled do not count.
    EXPECT_NEAR(X(), 20, 0.01f) << "neither playing again nor a pause rewinds";

    EXPECT_FALSE(player->Play("Unknown"));
    EXPECT_TRUE(player->Play("Twin"));
    EXPECT_FALSE(player->IsPlaying("Slide"));
    // Starting another state stops the current one and also rewinds it.
    EXPECT_EQ(player->State("Slide")->Time(), 0);
    host.Step(65);
    object->transform().SetLocalPosition({-5, 0, 0});
    host.Step();
    // The clip ended after 60 frames, so the player no longer writes the position and the value
    // set from outside stays.
    EXPECT_EQ(X(), -5);

    const auto copy = Instantiate(player);
    // The copy brings its states along but not the progress: it starts automatically with its
    // default clip, while the original stays finished.
    EXPECT_TRUE(copy->State("Twin") && copy->IsPlaying("Slide") && !player->IsPlaying());
    copy->sceneObject().SetActive(false);
    EXPECT_FALSE(copy->IsPlaying());
}

TEST_F(Clips, AnEventMayReplayOrDestroyItsPlayer) {
    const auto player = Spawn<ClipPlayer>(R"("ClipPlayer": {"playAutomatically": true, "clip": {"type": "AnimationClip",
        "name": "Cue", "events": [{"time": 0.1, "method": "Act"}, {"time": 0.1, "method": "Hear", "text": "x"}]}})");
    // Both events are due at 0.1 seconds, in the order listed. The first two rounds replay and let
    // "x" be heard; the third destroys the object while its player is still delivering events. At
    // about 6 frames a round, 30 frames are plenty.
    puppet->act = [&] { puppet->heard.size() < 2 ? void(player->Play()) : DestroyImmediately(object); };
    host.Step(30);
    EXPECT_FALSE(object);
}

TEST_F(Clips, AnimatorFollowsTriggersAndExitTimes) {
    const auto animator = Spawn<Animator>(R"("Animator": {"graph": {"type": "AnimatorGraph", "states": [
        {"name": "Idle", "tag": "Start", "transitions": [{"to": "Go", "trigger": "Select"}]},
        {"name": "Go", "clip": "Slide", "speed": 2, "behaviours": [{"type": "ExitCounter"}], "transitions": [{"to": "Back"}]},
        {"name": "Back", "clip": "Slide", "speed": -1, "loop": true}],
        "fromAnyState": [{"to": "Go", "trigger": "Blend", "duration": 0.5}]}})");
    animator->SetTrigger("Select");
    // Taking the trigger back before the next step cancels it, so Idle must still be current after
    // 100 frames.
    animator->ResetTrigger("Select");
    host.Step(100);
    EXPECT_EQ(animator->Current().tag, "Start");

    animator->SetTrigger("Select");
    host.Step(15);
    // At speed 2 the 15 frames count as 30. The reported length allows for the speed as well: one
    // second of clip lasts 0.5.
    EXPECT_NEAR(X(), 30, 0.01f);
    EXPECT_NEAR(animator->Current().normalizedTime, 0.5f, 1e-4f);
    EXPECT_EQ(animator->Current().length, 0.5f);
    // The transition to Back has no trigger, so it waits for the end of the clip, 15 frames from
    // here; 17 leaves a little room.
    ASSERT_TRUE(host.StepUntil([&] { return animator->Current().name == "Back"; }, 17));
    EXPECT_EQ(puppet->count, 1);
    host.Step(69);
    // Back runs from 60 downwards. With the frame that entered it that makes 70 frames, so it has
    // wrapped once and stands at 60 - 10 = 50.
    EXPECT_NEAR(X(), 50, 0.01f);

    animator->SetTrigger("Blend");
    host.Step(15);
    EXPECT_EQ(animator->Next().pathHash, Animator::Hash("Base Layer.Go"));
    // Halfway through the blend of 0.5 seconds both states keep moving and weigh the same: Back
    // has come down to 50 - 15 = 35, and Go has risen to 15 * 2 = 30.
    EXPECT_NEAR(X(), (35 + 30) / 2.0f, 0.01f);

    animator->Play("Go", 0.25f);
    // Advancing by zero applies the pose of the new state without moving time: a quarter of the
    // clip is x = 15.
    animator->Advance(0);
    EXPECT_NEAR(X(), 15, 0.01f);
    // Unlike ClipPlayer, which answers false, the animator throws for an unknown state.
    EXPECT_THROW(animator->Play("Unknown"), std::invalid_argument);
    object->SetActive(false);
    object->SetActive(true);
    // Deactivating drops the progress, so the graph begins again at its first state.
    EXPECT_EQ(animator->Current().name, "Idle");
}

TEST_F(Clips, TimelinePlaysClipsSoundsAndActivationsTheSameEachTime) {
    const auto player = Spawn<TimelinePlayer>(R"("TimelinePlayer": {"bindings": {"Light": "@Lamp"}, "timeline": {
        "type": "Timeline", "duration": 2, "clips": [{"clip": "Slide", "start": 0.5}],
        "sounds": [{"sound": "Sounds/DrawBackground", "start": 0.5}],
        "activations": [{"target": "Light", "start": 0.5, "end": 1.5}]}})",
                                              R"(, "children": [{"name": "Lamp"}])");
    const SceneObject& lamp = object->transform().Child(0).sceneObject();
    int stops = 0;
    player->Stopped.Subscribe([&] { ++stops; });
    for (int round = 0; round < 2; ++round) {
        player->Play();
        host.Step(20);
        // In the second round x was left at 60, so this also shows that the pose of the clip's
        // start is applied before the clip begins.
        EXPECT_EQ(X(), 0);
        EXPECT_FALSE(lamp.ActiveSelf());
        host.Step(40);
        EXPECT_NEAR(X(), 30, 0.01f);
        // The object's JSON has no AudioSource, so the timeline player has to provide one for its
        // sounds.
        EXPECT_TRUE(lamp.ActiveSelf() && object->GetComponent<AudioSource>()->IsPlaying());
        EXPECT_EQ(stops, round);
        // 125 frames in all, a little past the duration of 120. The clip's last pose stays, while
        // the lamp has been switched off since 1.5 seconds.
        host.Step(65);
        EXPECT_EQ(X(), 60);
        EXPECT_FALSE(lamp.ActiveSelf() || player->IsPlaying());
    }
    EXPECT_EQ(puppet->heard, "abcabc");

    player->Play();
    host.Step(40);
    player->Stop();
    player->Stop();
    // Two rounds ended by themselves and one was stopped by hand; the second Stop finds nothing
    // playing and must not notify again.
    EXPECT_EQ(stops, 3);
    EXPECT_FALSE(object->GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace Tavo
