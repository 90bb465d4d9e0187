/*
 * Checks when a container makes its objects, what it hands to them and how it lets them go. The
 * types write a word to a common trace as they are made, ticked, injected or disposed, so the
 * order of the words is the result. One test goes through a whole host, with a project context and
 * scenes written as JSON; the others use a bare container. Bindings come first, and objects follow
 * when the container starts or somebody resolves them.
 */
#include <gmock/gmock.h>

#include "engine/inject/contexts.h"
#include "engine/scene/search.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using testing::ElementsAre;
using Testing::TestHost;

std::vector<std::string> trace;

struct IClock {
    virtual ~IClock() = default;
};

struct Ticker : IClock, ITickable, IDisposable {
    Ticker() { trace.push_back("ticker"); }
    void Tick() override { trace.push_back("tick"); }
    void Dispose() override { trace.push_back("dispose"); }
};

struct Lazy {
    Lazy() { trace.push_back("lazy"); }
};

// Asks for the clock in its constructor, so the container has to make the ticker first. Both ways
// of resolving the ticker must then give the same object.
struct Starter {
    Starter(Ref<Container> container, const Ref<IClock>&) {
        EXPECT_EQ(container->Resolve<IClock>().As<Ticker>(), container->Resolve<Ticker>());
        trace.push_back("starter");
    }
};

// Hen and Egg need each other, a circle that cannot be built.
struct Egg;
struct Hen {
    explicit Hen(Ref<Egg>) {}
};
struct Egg {
    explicit Egg(Ref<Hen>) {}
};

class Needy : public Component {
public:
    static void Describe(Type<Needy>& type) { type.Inject(&Needy::Construct); }
    void Construct(Ref<Lazy> service) { lazy = service; }

private:
    // Injection must come before creation, so the service has to be set by now.
    void WhenCreated() override { trace.push_back(lazy ? "injected" : "bare"); }
    Ref<Lazy> lazy;
};

class TestInstaller : public Installer {
    void InstallBindings(Container& container) override {
        // Starter is bound before the ticker it needs; this works because eager objects are made
        // after all bindings are in place.
        container.Bind<Starter>().Eager();
        container.Bind<Lazy>();
        container.Bind<Ticker>().As<IClock, ITickable, IDisposable>();
    }
};

TEST(Container, MakesLazilyInjectsBeforeCreationTicksAndDisposes) {
    // The JSON below names these types, so they must be registered before the host starts.
    RegisterTypes<TestInstaller, Needy>();
    TestHost host({.sceneList = "test", .beforeStart = [](TestHost& h) {
                       h.WriteContent("SceneLists/test.json", R"({"scenes": ["A", "B"], "projectContext": "Context"})");
                       h.WriteContent("Context.template.json", R"({"components": {"TestInstaller": {}}})");
                       h.WriteContent("A.scene.json", R"({"objects": []})");
                       h.WriteContent("B.scene.json", R"({"objects": [{"components": {"Needy": {}}}]})");
                   }});
    Scenes::Load("B");
    host.Step();
    Contexts::RunningScene().Instantiate(FindComponent<Needy>());
    host.Quit();
    // The second injected comes from the instantiated copy. No second lazy appears, because both
    // components share one service, made when the first of them needed it.
    EXPECT_THAT(trace, ElementsAre("ticker", "starter", "tick", "lazy", "injected", "injected", "dispose"));
}

TEST(Container, EndedBeforeItsFirstTickItDisposesOnlyWhatWasMade) {
    TestHost host;
    Container container;
    container.Bind<Ticker>().As<IDisposable>().Eager();
    // This second ticker is not eager and nobody asks for it, so disposing must not make it just
    // to dispose of it.
    container.Bind<Ticker>().As<IDisposable>();
    container.Start();
    container.Dispose();
    EXPECT_THAT(trace, ElementsAre("ticker", "dispose"));
}

TEST(Container, AComponentThatCannotBeInjectedLeavesNoObjectAndCanBeAskedForAgain) {
    TestHost host;
    Container container;
    container.Bind<Needy>();
    // Lazy is not bound yet. The failed attempt must leave no half-made object in the staging
    // scene and must not spoil the later attempt.
    EXPECT_THROW(container.Resolve<Needy>(), InjectionError);
    EXPECT_TRUE(Scene::Staging().Roots().empty());

    container.Bind<Lazy>();
    const Ref<Needy> needy = container.Resolve<Needy>();
    EXPECT_EQ(needy, FindComponent<Needy>());
}

TEST(Container, FailuresNameTheTypes) {
    Container container;
    container.Bind<Hen>();
    container.Bind<Starter>();
    const auto says = [](const char* text) { return testing::ThrowsMessage<InjectionError>(testing::HasSubstr(text)); };
    EXPECT_THAT([&] { container.Resolve<Starter>(); }, says("Starter: IClock is not bound"));
    container.Bind<Egg>();
    // The message lists the chain of types that led back to Hen.
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, says("Hen: Egg: Hen needs itself"));
}

}  // namespace
}  // namespace Tavo
