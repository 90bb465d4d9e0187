/*
 * Steps a TestHost by hand and checks what the engine does to scene objects: callback order,
 * destruction, routines, transforms, templates and scene loads. Probe components and the routines
 * write words into one shared trace, and a test takes that trace to compare it with the order it
 * expects. Most effects appear only inside host.Step, so a test sets up first, steps, and then
 * looks. The host is the first local in a test that needs objects, so it outlives the references
 * made after it.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/search.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using testing::ElementsAre;
using Testing::TestHost;

// Shared by the probes and routines below. TakeTrace empties it, so a check sees just what was
// added since the last take.
std::vector<std::string> trace;

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

/// Writes its callbacks into the trace.
class Probe : public Component {
public:
    // These names are the ones the JSON templates use for fields and BroadcastMessage uses for
    // Grow, so renaming one here means changing those strings too.
    static void Describe(Type<Probe>& type) {
        type.Field("friends", &Probe::friends).Field("size", &Probe::size).Method("Grow", &Probe::Grow);
    }
    void Grow() { ++size; }

    std::vector<Ref<Probe>> friends;
    int size = 0;
    Action eachFrame;
    Action whenDestroyed;

private:
    void WhenCreated() override { trace.push_back("created"); }
    void WhenEnabled() override { trace.push_back("enabled"); }
    void WhenStarted() override { trace.push_back("started"); }
    void EachFrame() override {
        trace.push_back("frame");
        if (eachFrame) eachFrame();
    }
    void EachFrameLate() override { trace.push_back("late"); }
    void WhenDisabled() override { trace.push_back("disabled"); }
    void WhenDestroyed() override {
        trace.push_back("destroyed");
        if (whenDestroyed) whenDestroyed();
    }
};

// Carries routines without adding callback entries of its own to the trace.
class Idle : public Component {};

// Both parameters are taken by value because a coroutine keeps its own copies across the wait; a
// reference could dangle by the time it resumes.
Routine Note(std::string word, Wait wait) {
    co_await wait;
    trace.push_back(word);
}

TEST(Frame, RunsItsStepsInOrderAndDestroysAfterTheLateStep) {
    TestHost host;
    const auto probe = SceneObject::Create()->AddComponent<Probe>();
    const auto carrier = SceneObject::Create()->AddComponent<Idle>();
    // Creation and enabling happen at once in AddComponent, while "started" waits for the first
    // step.
    EXPECT_THAT(TakeTrace(), ElementsAre("created", "enabled"));

    carrier->StartRoutine(Note("routine", NextFrame()));
    // Both routines start in the middle of a frame, on the carrier, because the probe's own object
    // is about to go. NextFrame must not resume in this frame even though the routine step is
    // still to come, while EndOfFrame resumes in it, after the destruction.
    probe->eachFrame = [&] {
        carrier->StartRoutine(Note("not before the next frame", NextFrame()));
        carrier->StartRoutine(Note("end of frame", EndOfFrame()));
        Destroy(probe->sceneObject());
        // A second request for the same object must not add a second "disabled" and "destroyed".
        Destroy(probe->sceneObject());
    };
    host.Step();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("started", "frame", "routine", "late", "disabled", "destroyed", "end of frame"));
    EXPECT_FALSE(probe);
    host.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("not before the next frame"));
}

TEST(Frame, SurvivesAThrowingCallbackAndAnObjectThatDestroysItself) {
    TestHost host;
    host.ExpectError("oops");
    const auto thrower = SceneObject::Create()->AddComponent<Probe>();
    const auto quitter = SceneObject::Create()->AddComponent<Probe>();
    // The exception must stay inside Step; if it escaped, the checks below would never run.
    thrower->eachFrame = [] { throw std::runtime_error("oops"); };
    quitter->eachFrame = [&] { DestroyImmediately(quitter->sceneObject()); };
    host.Step(2);
    EXPECT_TRUE(thrower);
    EXPECT_FALSE(quitter);
}

TEST(Destruction, ALastCallbackMayRearrangeTheDyingTree) {
    using Object = const Ref<SceneObject>&;
    // All four objects carry a Probe, and destroying the dying one takes its child along, which
    // makes 2. The count is 3 where the deed also pulls in the parent, the other object or a newly
    // added Probe. Fleeing to another parent saves nobody, so that stays at 2.
    const struct {
        const char* deed;
        void (*act)(Object parent, Object dying, Object other);
        int destroyed;
    } cases[] = {
        {"destroys itself", [](Object, Object dying, Object) { DestroyImmediately(dying); }, 2},
        {"destroys its parent", [](Object parent, Object, Object) { DestroyImmediately(parent); }, 3},
        {"destroys its child",
         [](Object, Object dying, Object) { DestroyImmediately(dying->transform().Child(0).sceneObject()); }, 2},
        {"flees", [](Object, Object dying, Object other) { dying->transform().SetParent(other->transform()); }, 2},
        {"takes another in",
         [](Object, Object dying, Object other) { other->transform().SetParent(dying->transform()); }, 3},
        {"grows a component", [](Object, Object dying, Object) { dying->AddComponent<Probe>(); }, 3},
    };
    TestHost host;
    for (const auto& [deed, act, destroyed] : cases) {
        const auto parent = SceneObject::Create(), other = SceneObject::Create();
        const auto dying = SceneObject::Create("Dying", parent->transform());
        const auto child = SceneObject::Create("Child", dying->transform());
        for (Object object : {parent, other, dying, child}) object->AddComponent<Probe>();
        // The lambda refers to locals of this round, which is enough because it runs within the
        // Step below.
        dying->GetComponent<Probe>()->whenDestroyed = [&] { act(parent, dying, other); };

        // Drops the entries from setting up, so the counts below cover the destruction alone.
        TakeTrace();
        Destroy(dying);
        host.Step();
        EXPECT_FALSE(dying || child) << deed;
        EXPECT_EQ(std::ranges::count(trace, "destroyed"), destroyed) << deed;
        EXPECT_EQ(std::ranges::count(trace, "disabled"), destroyed) << deed;
    }
}

// If a step is 1/60 s, as half a second ending on frame 30 in the routine test suggests, each step
// counts 1/30 s at scale 2. Then 11 steps add about 0.37 s and 13 add about 0.43 s, so the stall,
// cut to MaxDelta, has to supply the rest of the 0.5 s.
TEST(Frame, AStallIsOneShortStepAndDelaysCountScaledTime) {
    TestHost host;
    const auto object = SceneObject::Create();
    Destroy(object, 0.5f);
    host.Engine().RunFrame(30);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::MaxDelta);
    Time::SetScale(2);
    host.Step(11);
    EXPECT_TRUE(object);
    host.Step(2);
    EXPECT_FALSE(object);
}

Routine Inner(bool fails) {
    co_await Seconds(0.5f);
    if (fails) throw std::runtime_error("inner failed");
}

Routine Outer(bool fails) {
    trace.push_back("begun");
    // An exception in Inner surfaces here, so the line below is not reached when it fails.
    co_await Inner(fails);
    trace.push_back("frame " + std::to_string(Time::FrameCount()));
}

TEST(Routines, NestWithoutLosingAFrameAndEndWithTheirCause) {
    TestHost host;
    host.ExpectError("inner failed");
    const auto make = [] { return SceneObject::Create()->AddComponent<Idle>(); };
    const auto disabled = make(), deactivated = make(), destroyed = make();
    for (const auto& carrier : {disabled, deactivated, destroyed}) carrier->StartRoutine(Outer(false));
    make()->StartRoutine(Outer(true));
    make()->StartRoutine(Outer(false)).Stop();
    // A routine runs up to its first wait as soon as it is started, so all five have written
    // "begun" before any step, even the one stopped right away.
    EXPECT_EQ(TakeTrace().size(), 5u);

    // Of the five, only this routine finishes: disabling its component does not end it.
    // Deactivating the object does, even if it is activated again at once, and so do destruction,
    // Stop and the exception.
    disabled->SetEnabled(false);
    deactivated->sceneObject().SetActive(false);
    deactivated->sceneObject().SetActive(true);
    Destroy(destroyed);
    host.Step(60);
    EXPECT_THAT(TakeTrace(), ElementsAre("frame 30"));
}

Routine SwitchOff(Ref<SceneObject> object) {
    // Switches off the object that carries this very routine. The code up to the next wait still
    // runs, but the wait is never resumed.
    object->SetActive(false);
    trace.push_back("step finished");
    co_await NextFrame();
    trace.push_back("resumed");
}

TEST(Routines, ARunningStepFinishes) {
    TestHost host;
    const auto object = SceneObject::Create();
    object->AddComponent<Idle>()->StartRoutine(SwitchOff(object));
    host.Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("step finished"));
}

TEST(Transform, ReparentingKeepsTheChosenPose) {
    TestHost host;
    Transform& parent = host.Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2})")->transform();
    Transform& child = host.Spawn(R"({"position": [10, 4]})")->transform();
    child.SetParent(parent);
    // The child lies (0, 4) from the parent; turning that back by 90 degrees gives (4, 0), and
    // dividing by the scale 2 gives (2, 0).
    EXPECT_TRUE(Approximately(child.LocalPosition(), Vector3(2, 0, 0)));
    EXPECT_TRUE(Approximately(child.WorldScale(), Vector3(1)));
    parent.SetLocalPosition(Vector3(0));
    EXPECT_TRUE(Approximately(child.Position(), Vector3(0, 4, 0)));
    // The parent would become a descendant of itself. The refused call leaves the tree as it was.
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
    // With the local pose kept, the local (2, 0, 0) simply becomes the world position.
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(Approximately(child.Position(), Vector3(2, 0, 0)));
}

TEST(Transform, FindTriesEachChildOfANameAndTakesAPathOfAnyLength) {
    TestHost host;
    Transform& top = host.Spawn(R"({"name": "Top", "children": [
        {"name": "A", "children": [{"name": "B"}]}, {"name": "A", "children": [{"name": "C"}]}]})")
                         ->transform();
    // The first A has no C, so the search has to go back and try the second A.
    EXPECT_EQ(top.Find("A/C"), &top.Child(1).Child(0));
    EXPECT_EQ(top.Find("./A/../A/B"), &top.Child(0).Child(0));
    EXPECT_FALSE(top.Find("A/D"));
    EXPECT_FALSE(top.Find(".."));

    std::string far;
    // A million steps that lead nowhere; a search that recursed once per step could run out of
    // stack.
    for (int i = 0; i < 1'000'000; ++i) far += "./";
    EXPECT_EQ(top.Find(far + "A/C"), &top.Child(1).Child(0));
}

TEST(Templates, AreSilentAndUnfoundAndCloneWithReferencesRemapped) {
    RegisterTypes<Probe>();
    TestHost host;
    // The "@" stands for the root of this template, so in a copy Dot's friend must be whatever
    // that root has become.
    host.WriteContent("Outside.template.json", R"({"components": {"Probe": {"size": 1}},
        "children": [{"name": "Dot", "components": {"Probe": {"friends": ["@"]}}}]})");
    host.WriteContent("Pair.template.json", R"({"components": {"Probe": {"friends": ["@Inner/Dot", "Outside"]}},
        "children": [{"name": "Inner", "template": "Outside", "overrides": {"Dot": {"components": {"Probe": {"size": 5}}}}}]})");
    const auto original = Resources::Load<Probe>("Pair");
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_FALSE(FindComponent<Probe>(true));

    const auto parent = host.Spawn(R"({"active": false})");
    const auto copy = Instantiate(original, parent->transform());
    EXPECT_TRUE(TakeTrace().empty());
    parent->SetActive(true);
    // Three probes, on Pair, Inner and Dot, each write "created" and "enabled" once the parent
    // becomes active.
    EXPECT_EQ(TakeTrace().size(), 6u);

    const auto dot = FindSceneObject("Pair(Clone)/Inner/Dot")->GetComponent<Probe>();
    // The reference into the template now points into the copy, while the one to another template
    // still points to that template.
    EXPECT_THAT(copy->friends, ElementsAre(dot, Resources::Load<Probe>("Outside")));
    EXPECT_EQ(dot->friends.at(0)->transform().Parent(), &copy->transform());
    EXPECT_TRUE(copy->sceneObject().BroadcastMessage("Grow"));
    // The override sets 5 and the broadcast Grow adds 1.
    EXPECT_EQ(dot->size, 6);
}

TEST(Templates, AMistakeNamesFileAndField) {
    RegisterTypes<Probe>();
    TestHost host;
    host.WriteContent("Bad.template.json", R"({"children": [{"name": "Arm", "components": {"Probe": {"sise": 1}}}]})");
    host.ExpectError("Bad.template.json: Bad/Arm: Probe: sise: Probe has no such field");
    EXPECT_FALSE(Resources::Load<SceneObject>("Bad"));
    EXPECT_FALSE(Resources::Load<SceneObject>("../Absent"));
    // The failed load must not leave a half-built object among the templates.
    EXPECT_TRUE(Scene::Templates().Roots().empty());
}

TEST(Scenes, LoadAtTheEndOfTheFrameAndSpareSurvivors) {
    TestHost host({.sceneList = "test", .beforeStart = [](TestHost& h) {
                       h.WriteContent("SceneLists/test.json", R"({"scenes": ["A", "Broken"]})");
                       h.WriteContent("A.scene.json", R"({"objects": [{"name": "Stays"}, {"name": "Goes"}]})");
                       h.WriteContent("Broken.scene.json", "{");
                   }});
    const auto stays = FindSceneObject("Stays"), goes = FindSceneObject("Goes");
    stays->SurviveSceneLoads();

    host.ExpectError("Broken.scene.json");
    // Index 1 is "Broken". Its failure must not keep the load of "A", requested in the same frame,
    // from finishing.
    Scenes::Load(1);
    const auto reload = Scenes::LoadInBackground("A");
    host.Step();
    EXPECT_TRUE(reload->isDone);
    EXPECT_TRUE(stays);
    EXPECT_FALSE(goes);
    // The reload brings a new "Goes", while the old reference stays empty.
    EXPECT_TRUE(FindSceneObject("/Goes"));

    host.WriteContent("SceneLists/gap.json", R"({"scenes": ["A", "Absent"]})");
    EXPECT_THROW(SceneList::Load("gap"), FormatError);
}

}  // namespace
}  // namespace Tavo
