/*
 * Compares the life cycles of the singleton bases: who creates the instance, what a second one
 * meets with, and what remains after destruction. The scene kind searches and may create itself
 * again, the lazy kind is made once and never replaced, and the global kinds keep one awake
 * instance, loaded on demand or supplied by the caller. Instances are held in static state, so
 * each test starts a host of its own.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "foundation/singletons/global_singleton.h"
#include "foundation/singletons/lazy_singleton.h"
#include "foundation/singletons/scene_singleton.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

struct Found : SceneSingleton<Found> {};
struct Made : SceneSingleton<Made> {
    // With these options Instance ignores inactive objects, creates a missing instance and moves
    // it out of reach of scene loads.
    static constexpr SceneSingletonAttribute SingletonOptions{
        .OnlyActive = true, .AutoCreate = true, .DontDestroyOnLoad = true};
};
struct Lazy : LazySingleton<Lazy> {};

// Taking the base as a template lets one counter serve both global kinds. Each instantiation has
// its own static count, so the two never mix.
template <template <class> class Base>
struct Counted : Base<Counted<Base>> {
    static inline int living = 0;
    void DoAwake() override { ++living; }
    void DoDestroy() override { --living; }
};
using Global = Counted<GlobalSingletonBehaviour>;
using Injected = Counted<GlobalSingletonBehaviourDI>;
struct OtherGlobal : GlobalSingletonBehaviour<OtherGlobal> {};

template <class T>
Ref<T> Add(const char* name, bool active = true) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    // The object is switched off before the component is added, so that an inactive one does not
    // wake and register itself.
    object->SetActive(active);
    return object->AddComponent<T>();
}

bool SurvivesSceneLoads(const Ref<Component>& component) {
    // Objects in the persistent scene stay when another scene is loaded.
    return &component->sceneObject().GetScene() == &Scene::Persistent();
}

TEST(SceneSingleton, SearchesOnceUntilSomethingRegisters) {
    Testing::TestHost host;
    EXPECT_FALSE(Found::Instance());
    const auto hidden = Add<Found>("hidden", false);
    // The hidden component exists, but the failed search before it is remembered and not repeated.
    EXPECT_FALSE(Found::Instance());

    const auto shown = Add<Found>("shown");
    EXPECT_EQ(Found::Instance(), shown);
    DestroyImmediately(shown);
    // Losing the registered instance allows a new search, which now does find the hidden one.
    EXPECT_EQ(Found::Instance(), hidden);
}

TEST(SceneSingleton, TheFirstInstanceStays) {
    Testing::TestHost host;
    const auto first = Add<Found>("first");
    Add<Found>("second");
    // The newcomer is reported as an error, but does not take over.
    EXPECT_EQ(Found::Instance(), first);
    host.ExpectError("Tavo.ToolKit.Found instance already exists!\nCurrent: " + Scene::Running().Name() +
                     "/first\nNew: ");
}

TEST(SceneSingleton, CreatesItselfAgainButNotAfterQuitting) {
    Testing::TestHost host;
    const auto hidden = Add<Made>("hidden", false);
    // The hidden object is passed over because of OnlyActive, so a new one is made and named after
    // its type.
    const auto made = Made::Instance();
    EXPECT_EQ(made->Name(), "Tavo.ToolKit.Made");
    EXPECT_TRUE(SurvivesSceneLoads(made));

    DestroyImmediately(made->sceneObject());
    EXPECT_TRUE(Made::Instance());
    host.Quit();
    // Creating an object during shutdown would leave it behind, so after quitting the answer is
    // empty.
    EXPECT_FALSE(Made::Instance());
}

TEST(LazySingleton, IsCreatedOnceAndGoneForGood) {
    Testing::TestHost host;
    const auto lazy = Lazy::Instance();
    EXPECT_EQ(Lazy::Instance(), lazy);
    EXPECT_EQ(lazy->Name(), "(singleton) Tavo.ToolKit.Lazy");
    EXPECT_TRUE(SurvivesSceneLoads(lazy));
    DestroyImmediately(lazy);
    // Unlike the scene kind, a destroyed lazy singleton is not made again: asking for it throws.
    EXPECT_THROW(Lazy::Instance(), ObjectDisposedError);
}

TEST(LazySingleton, AdoptsAnExistingComponent) {
    Testing::TestHost host;
    const auto existing = Add<Lazy>("existing");
    // A component already in the scene is used in place of a new one.
    EXPECT_EQ(Lazy::Instance(), existing);
    EXPECT_TRUE(host.Logged("Lazywas found and used as instance."));
}

TEST(GlobalSingleton, LoadsOnDemandUnderOneHolder) {
    Testing::TestHost host;
    // Both types hang below one shared parent, which keeps the top level of the scene tidy.
    EXPECT_EQ(Global::Instance()->transform().Parent(), OtherGlobal::Instance()->transform().Parent());
    EXPECT_EQ(SceneObjectExtensions::GetFullName(OtherGlobal::Instance()->sceneObject()),
              "_autoGlobal_Singleton/_autoGlobal_OtherGlobal");

    const Ref<SceneObject> second = Add<Global>("second")->sceneObject();
    host.Step();
    // The whole object of the surplus instance goes, and the count of awake instances stays at
    // one.
    EXPECT_FALSE(second);
    EXPECT_EQ(Global::living, 1);

    const Ref<SceneObject> object = Global::Instance()->sceneObject();
    Global::Release(true);
    host.Step();
    // Release removes the component but leaves its object; Run afterwards loads a new instance.
    EXPECT_TRUE(object);
    EXPECT_EQ(Global::living, 0);
    EXPECT_TRUE(Global::Run());
    EXPECT_EQ(Global::living, 1);
}

TEST(GlobalSingleton, AnInjectedOneIsNeverMadeOnDemand) {
    Testing::TestHost host;
    // Run insists on an instance and throws, whereas Instance simply returns an empty reference.
    EXPECT_THROW(Injected::Run(), MissingObject);

    const auto first = Add<Injected>("first");
    const auto second = Add<Injected>("second");
    host.Step();
    EXPECT_EQ(Injected::Instance(), first);
    EXPECT_TRUE(SurvivesSceneLoads(first));
    // The second one keeps its object but is neither moved nor counted as awake.
    EXPECT_FALSE(SurvivesSceneLoads(second));
    EXPECT_EQ(Injected::living, 1);

    DestroyImmediately(first);
    // The second one is not promoted when the first is destroyed; a new instance has to be
    // supplied.
    EXPECT_FALSE(Injected::Instance());
    EXPECT_EQ(Injected::living, 0);
}

}  // namespace
}  // namespace Tavo::ToolKit
