/*
 * Plays short scenario texts through a ScenarioPlayer and compares the string they leave behind
 * with an expected one. The fixture listens to two bus events and appends each reported word or
 * object name to one shared trace, while Play adds a bar before each host step, so a trace gives
 * both the order of the commands and the frame each ran in. Other tests look at variables, active
 * lines, flagged lines or the time scale. The two ScenarioText tests use no player and call the
 * text, path and filter helpers directly.
 */
#include <gmock/gmock.h>

#include "engine/core/event_bus.h"
#include "scenario/commands/scenario_stages_end.h"
#include "scenario/core/scenario_extensions.h"
#include "scenario/text/scene_object_group.h"
#include "support/scenario_fixture.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using testing::ElementsAre;
using Testing::MakePlayer;

/// Scenarios report with "! say word" and "!! show"; the trace has a bar for each frame, until the player ends.
class Language : public testing::Test {
protected:
    Language() {
        EventBus::Subscribe<std::string>("say", this, [this](const std::string& word) { trace += word; });
        EventBus::Subscribe<Ref<Object>>("show", this,
                                         [this](const Ref<Object>& object) { trace += object ? object->Name() : "-"; });
    }
    ~Language() override {
        EventBus::Unsubscribe("say", this);
        EventBus::Unsubscribe("show", this);
    }

    // Starts the player, then steps until it ends or maxFrames bars are written. A text that
    // finishes within TryStart still counts as playing until the next step, hence the closing bar
    // in "ab|". In "a|b" there is none, because the step that said b also ended the player.
    std::string Play(const Ref<ScenarioPlayer>& player, int maxFrames = 6) {
        trace.clear();
        Guarded([&] { player->TryStart(); });
        for (int frame = 0; frame < maxFrames && player && player->IsPlaying(); ++frame) {
            trace += '|';
            host.Step();
        }
        if (player) DestroyImmediately(player->sceneObject());
        return trace;
    }

    Testing::TestHost host;
    std::string trace;
};

// In the counting loop, pass 1 says 1; in pass 2 the < after x skips the rest of the pass; in pass
// 3 the > after y leaves the loop through both ifs and z follows in the same frame, giving
// "1|x|yz". Inside a macro, > ends only that call, so the caller's nested 2 still makes both
// passes. A named thread first runs one frame after the main one, which is why b comes behind c in
// "a|cb|d".
TEST_F(Language, ControlFlowRunsFrameByFrame) {
    const struct {
        const char* text;
        const char* trace;
    } cases[] = {
        {"! say a\nwait\n! say b", "a|b"},
        {"! say a\nwait -1\n! say b", "ab|"},
        {"nested 3\n ! say a\n! say b", "a|a|ab"},
        {"nested 0\n ! say a", "a|"},
        {"! say a\n  ! say never", "a|"},
        {"nested 2 \"off\n ! say never\n! say a", "a|"},
        {"[i] := 0\nnested -1\n [i] := [i] + 1\n if [i] = 2\n  ! say x <\n if [i] >= 3\n  if 1\n   ! say y >\n ! say "
         "[i]\n! say z",
         "1|x|yz"},
        {"if abc = abd\n ! say a\nif abc == abd\n ! say b\nif 1 2\n ! say c", "a|"},
        {"nested thread=side\n ! say b\n wait\n ! say d\n! say a\nwait\n! say c", "a|cb|d"},
        {"nested -1\n ! say a ^\n! say never", "a|"},
        {"goto L\n! say never\nnested\n L ! say found\n! say on", "foundon|"},
        {"top\n! say a\ngoto top loop", "a|a|a|a|a|a|a"},
        {"goto b2:2\nb1 ! say no\nb2 ! say yes", "yes|"},
        {"macro greet [who]=friend\n [own]$ := 1\n ! say [who]\ngreet\ngreet Ann\n! say [own]", "friendAnn[own]|"},
        {"macro once\n ! say a >\n ! say never\nnested 2\n once", "a|a"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Play(MakePlayer(text)), expected) << text;
}

// Terms without an operator are added, so 2 + 3 4 is 5 and then 9. A decimal literal passes
// through single precision, which turns 0.1 into 0.100000001490116 at 15 digits, and integers grow
// past 2147483647 instead of wrapping. A value fetched by name is itself expanded: n holds the
// text [s], which becomes S once s is set.
TEST_F(Language, AssignmentsComputeFromLeftToRight) {
    const struct {
        const char* line;
        const char* value;
    } cases[] = {
        {"[n] := 2 + 3 4", "9"},
        {"[n] := 1.50", "1.5"},
        {"[n] := hello  world", "hello  world"},
        {"[n] :==a := b", "a := b"},
        {"[n] := 1 / 3", "0.333333333333333"},
        {"[n] := 1 / 0", "Infinity"},
        {"[n] := 0.1 * 1", "0.100000001490116"},
        {"[n] := 4:4", "4"},
        {"[n] := 2147483647 + 1", "2147483648"},
        {"[n] := 1000000000.0 * 1000000", "1E+15"},
        {"[n] := 0 / 0", "NaN"},
        {"[n] :==[s]\n[s] :==S\n[n] :==[n]", "S"},
        {"[n] :==<[r]>\n[r] :==[n]\n[n] :==[r]", "<[r]>"},
        {":= 5\n$ := 6\n[n] := 7", "7"},
    };
    for (const auto& [line, value] : cases) {
        Play(MakePlayer(line));
        EXPECT_EQ(ScenarioPlayer::GetVar("n", "", true), value) << line;
    }
}

// {c} asks for a child Leg that Body lacks, so it shows as "-" and the @Hat behind it is not used
// instead. The macro call hands over Hat as {} and Body as {x}, which gives the final HatBody.
TEST_F(Language, ObjectsComeFromFieldsVariablesAndMacroCalls) {
    const auto stage =
        host.Spawn(R"({"children": [{"name": "Body", "children": [{"name": "Arm"}]}, {"name": "Hat"}]})");
    const char* text =
        "{a} := @Body\n{b} := {a} Arm\n{c} := {a} Leg\n!! show {b}\n!! show {c} @Hat\n"
        "macro both\n !! show {}\n !! show {x}\n\3#fold=1\2both @Hat\n {x} @Body\n @Body/Arm";
    const auto player = MakePlayer(text, stage);
    // The folding field ahead of the object field hides nothing.
    const auto found = ScenarioExtensions::GetAllObjectsForCommand<SceneObject>(*player, "both");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Name(), "Hat");
    EXPECT_EQ(Play(player), "Arm-HatBody|");
}

// The first play only defines wear. In the second, Cap is gone and shows as "-", and thread late
// starts in the next frame and waits one more, so on comes after two bars.
TEST_F(Language, MacrosOutliveThePlayerAndTheObjectsThatDefinedThem) {
    const auto stage = host.Spawn(R"({"children": [{"name": "Hat"}, {"name": "Cap"}]})");
    Play(MakePlayer("macro wear\n !! show @Hat\n !! show @Cap\n nested thread=late\n  wait\n  ! say on", stage));
    DestroyImmediately(stage->transform().Find("Cap")->sceneObject());
    EXPECT_EQ(Play(MakePlayer("wear\n! say off")), "Hat-off||on");
}

// Each playing frame adds at least a bar, so a trace shorter than 20 within 20 frames proves that
// the player stopped by itself. In the growing case g is ten times as long after each pass.
TEST_F(Language, RunawayScenariosAreErrorsThatStopOnlyTheirPlayer) {
    // Each call of this macro opens 250 blocks, so its calls alone would run out of stack in a sanitised build before
    // they are too many.
    std::string deepInside = "macro deep\n";
    for (int depth = 1; depth < 250; ++depth) deepInside += std::string(depth, ' ') + "nested\n";
    deepInside += std::string(250, ' ') + "deep\ndeep";
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"macro again\n again\nwait\nagain", "macros call each other without end"},
        {deepInside, "macros call each other without end"},
        {"macro split\n nested thread=t\n  split\n  wait 9\nsplit", "threads without end"},
        {"[g] := 1\nnested -1\n [g] :==[g][g][g][g][g][g][g][g][g][g]", "keeps growing"},
        {"nested thread=t\n wait 9\nwait\nthrow_error boom", "boom"},
    };
    for (const auto& [text, error] : cases) {
        host.ExpectError(error);
        EXPECT_LT(Play(MakePlayer(text), 20).size(), 20u) << text;
    }
}

TEST_F(Language, OnlyMacroCallsCountTowardsTheDepthOfMacros) {
    std::string text = "macro hi\n ! say hi\n";
    for (int depth = 0; depth < 250; ++depth) text += std::string(depth, ' ') + "nested\n";
    EXPECT_EQ(Play(MakePlayer(text + std::string(250, ' ') + "hi")), "hi|");
}

TEST_F(Language, StopsAnEmptyEndlessBlockAndSurvivesBeingDestroyedByItsOwnEnd) {
    const auto endless = MakePlayer("nested -1 thread=t");
    int finishes = 0;
    endless->OnScenarioFinish.Subscribe([&](ScenarioPlayer&) { ++finishes; });
    endless->TryStart();
    // An endless block with no body has to give up the frame after each pass, or this step would
    // not return.
    host.Step(2);
    EXPECT_TRUE(endless->TryStop());
    host.Step(2);
    EXPECT_EQ(finishes, 1);

    const auto doomed = MakePlayer("wait\nnested\n end\n ! say never");
    const SubscriptionId ending =
        ScenarioStagesEnd::ScenarioEnd.Subscribe([&](auto, auto) { DestroyImmediately(doomed->sceneObject()); });
    EXPECT_EQ(Play(doomed), "|");
    ScenarioStagesEnd::ScenarioEnd.Unsubscribe(ending);
    EXPECT_FALSE(SceneObject::Create()->AddComponent<ScenarioPlayer>()->TryStart());
}

TEST_F(Language, BracketRemarksAreTakenOutOfLinesWhenAsked) {
    const char* text = "! say a(remark)\n(a remark)  \n! say (x)b(y)";
    const auto player = MakePlayer(text);
    player->UseBracketComments = true;
    EXPECT_EQ(Play(player), "ab|");
    EXPECT_FALSE(host.Logged("Command not found"));
    EXPECT_EQ(Play(MakePlayer(text)), "a(remark)(x)b(y)|");
}

TEST_F(Language, TheActiveLineIsTheLastCommandStartedAtMostTenBlocksDown) {
    std::string text;
    for (int depth = 0; depth < 12; ++depth) text += std::string(depth, ' ') + "nested\n";
    const auto player = MakePlayer(text + std::string(12, ' ') + "wait 9\nwait 9");
    EXPECT_FALSE(player->ActiveLine());
    player->TryStart();
    EXPECT_EQ(player->ActiveLine(), 10);
    EXPECT_THAT(player->ActiveLines(), ElementsAre(10));
}

TEST_F(Language, TheDryRunFlagsOnlyWhatIsNoCommand) {
    // An exit symbol takes effect on its own line only: the word of the next line is not taken for one.
    const auto player = MakePlayer("wait 1 >\nend\n// remark\nnested\n wiat 1\n[x] := 1\nwait ^\nend");
    player->CheckErrors(true);
    EXPECT_THAT(player->ErrorsLines(), ElementsAre(2, 4));
}

TEST_F(Language, TimeScaleLastsUntilAScenarioStarts) {
    Play(MakePlayer("timescale"));
    EXPECT_EQ(Time::Scale(), 0);
    Play(MakePlayer(""));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(ScenarioText, FieldsAndMarkedCharactersAreSingleElements) {
    std::vector<std::string_view> elements;
    // A field runs from \3 to its second \2; a \3 with no such end stands alone, and e keeps its
    // combining accent.
    for (const auto element : TextWithFields::ParseElements("\3a\2b\2\3e\u0301")) elements.push_back(element);
    EXPECT_THAT(elements, ElementsAre("\3a\2b\2", "\3", "e\u0301"));
}

TEST(ScenarioText, PathsRoundTripAndGroupsFilter) {
    namespace Paths = ScenarioPaths::SceneObjectExtensions;
    Testing::TestHost host;
    const auto top = host.Spawn(R"({"name": "Scene",
        "components": {"SceneObjectGroup": {"FilterName": "^[BC]", "FilterRegex": true, "FilterChildren": true}},
        "children": [{"name": "A", "children": [{"name": "B"}]}, {"name": "C", "children": [{"name": "D"}]}]})");
    const Ref<SceneObject> b = top->transform().Find("A/B")->sceneObject(),
                           d = top->transform().Find("C/D")->sceneObject();
    // From D it is two steps up to Scene and then down through A to B.
    EXPECT_EQ(Paths::GeneratePath(b, d), "2☺A/B");
    for (const char* path : {"2☺A/B", "1☺B"}) EXPECT_EQ(Paths::RestorePath(d, path), b) << path;
    EXPECT_FALSE(Paths::RestorePath(d, "3☺"));

    std::string passed;
    // B passes although its parent A does not, so the walk goes on below a rejected object.
    top->GetComponent<SceneObjectGroup>()->WalkFiltered([&](Transform& child) { passed += child.Name(); });
    EXPECT_EQ(passed, "BC");

    top->GetComponent<SceneObjectGroup>()->FilterName.assign(60000, '(');
    EXPECT_THROW(top->GetComponent<SceneObjectGroup>()->CanPass(*b), std::length_error);
}

}  // namespace
}  // namespace Tavo::ToolKit
