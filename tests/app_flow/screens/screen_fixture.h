/*
 * Sets up what a single screen needs in a test: a host, a camera, content, service bindings and
 * helpers that tap and wait. The constructor registers the puppet and writes the content that
 * names it, then fills the container and resolves the window manager last, once its bindings are
 * there. The puppet keeps the callback it is given, so the test decides when a drawing or show
 * ends. The recorder collects the exits a screen asks for, in order.
 */
#pragma once

#include <gtest/gtest.h>

#include "app_flow/analytics/mini_game_analytics.h"
#include "app_flow/managers/log_factory.h"
#include "app_flow/navigation/module_exit_type.h"
#include "app_flow/playables/drawn.h"
#include "app_flow/playables/playable.h"
#include "app_flow/questionnaire/questionnaire_analytics.h"
#include "engine/core/type_name.h"
#include "engine/render/camera.h"
#include "interaction/data/data_contracts.h"
#include "interaction/input/legacy_input.h"
#include "interaction/windows/commands.h"
#include "interaction/windows/gui_manager.h"
#include "services/services_host.h"

namespace Tavo::Plimsy {

/// A character that draws and plays until the test ends it, and notes what it was told.
class Puppet : public Component, public IDrawn, public IPlayable {
public:
    SceneObject& GetSceneObject() const override { return sceneObject(); }
    void StartDraw(Action drawEnded) override { Begin("draw ", std::move(drawEnded)); }
    void Play(Action onPlayEnded) override { Begin("play ", std::move(onPlayEnded)); }
    void Initialize() override { calls += "initialize "; }
    // Only noted. The end callback is not run, so stopping a puppet does not finish its show.
    void Stop() override { calls += "stop "; }
    void Unload() override { Destroy(sceneObject()); }
    int GetDrawnParts() const override { return 0; }

    std::string calls;
    // Replaced by each StartDraw or Play. It stays set after a call, so a test can end the same
    // show more than once.
    Action end;

private:
    void Begin(const char* call, Action ended) {
        calls += call;
        end = std::move(ended);
    }
};

/// One screen with its shipped content and real services, but without the states round it.
class ScreenFixture : public testing::Test {
protected:
    using Exits = std::vector<ModuleExitType>;

    struct ExitRecorder : ICommand<ModuleExitType> {
        void Execute(ModuleExitType exit) override { exits.push_back(exit); }
        Exits exits;
    };

    struct StaticData : IStaticDataManager {
        // The file is found by the type's short name alone: DrawToolsDataHolder is read from
        // Data/DrawToolsDataHolder. A test can therefore replace shipped data by writing content
        // under that name.
        Ref<IStaticData> Find(const std::type_info& type, std::string_view) override {
            return Resources::Load<DataAsset>("Data/" + ShortTypeName(type)).As<IStaticData>();
        }
    };

    struct Entities : IDataManager {
        // Ignores the type asked for, so one test can serve one entity. It gives null until a
        // fixture sets it.
        Ref<IEntity> Find(const std::type_info&) override { return only; }
        Ref<IEntity> only;
    };

    explicit ScreenFixture(const Testing::TestOptions& options = {}) : host(options) {
        RegisterTypes<Puppet>();
        // The child Body is there to receive the draw scale, which goes to a character's first
        // child.
        host.WriteContent("Test/Puppet.template.json", R"({"children": [{"name": "Body"}], "components":
            {"CharacterId": {"id": "puppet"}, "CharacterDrawScale": {"drawScale": 2}, "Puppet": {}}})");
        host.WriteContent("Data/CharactersHolder.json",
                          R"({"type": "CharactersHolder", "characters": ["Test/Puppet"]})");
        // A size of 768 means 1536 units from top to bottom. Tests that turn units into pixels or
        // look for a restored camera rely on these values.
        host.Spawn(R"({"tag": "MainCamera", "position": [0, 0, -1000],
            "components": {"Camera": {"size": 768, "far": 2000}, "AudioListener": {}}})");

        const auto analytics = New<AnalyticsManager>();
        analytics->Register<MiniGameAnalytics, QuestionnaireAnalytics>();
        services.Bind<IAnalyticsManager>().FromInstance(analytics);
        services.Bind<StaticData>().As<IStaticDataManager>();
        // Bound as an instance, so a derived fixture can still fill in the entity after this
        // constructor has run.
        services.Bind<IDataManager>().FromInstance(entities);
        services.Bind<IGameInput>().FromInstance(input);
        services.Bind<Infrastructure::ToolkitWrappers::Logger::LogFactory>().As<ILogFactory>();
        services.Bind<GuiManager>().As<IGuiManager>();
        gui = services.Resolve<IGuiManager>();
    }

    // For objects seen by the main camera. It gives the centre in screen pixels, as taps expect.
    static Vector2 ScreenPoint(const Component& shown) {
        return Camera::Main()->WorldToScreen(shown.transform().Position());
    }

    /// Taps, and waits until all wobbling and sliding is over.
    void Tap(Vector2 point) {
        host.user.Tap(point);
        host.StepSeconds(1);
    }
    void Tap(const Ref<Component>& parent, std::string_view path) { Tap(ScreenPoint(*parent->transform().Find(path))); }

    // Declared first, so it is built before the other members and destroyed after them.
    Testing::ServicesHost host;
    Container& services = Contexts::Project();
    Ref<Entities> entities = New<Entities>();
    Ref<IGameInput> input = New<LegacyInput>(InputData());
    Ref<ExitRecorder> command = New<ExitRecorder>();
    Ref<IGuiManager> gui;
};

}  // namespace Tavo::Plimsy
