/*
 * Sets up the gallery for the tests built on it. The constructor spawns the camera and drawing
 * settings and binds the services in the project container; tests resolve them later, through Get.
 * OpenGallery then composes the model, creates the module, attaches the recorder and enables
 * input, in that order, and the remaining helpers look up tiles in that module and tap on it. The
 * recorder keeps each result as text, so a test can compare a whole visit at once.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app_flow/analytics/composers.h"
#include "app_flow/cross_promo/cross_promo_manager.h"
#include "app_flow/gallery/gallery_factory.h"
#include "app_flow/gallery/gallery_module_controller.h"
#include "app_flow/gallery/model/gallery_model.h"
#include "app_flow/gallery/tiles/character_scroll_object.h"
#include "app_flow/managers/log_factory.h"
#include "app_flow/navigation/state_changing_command.h"
#include "app_flow/popups/model/pop_up_system_model.h"
#include "app_flow/popups/pop_up_system_manager.h"
#include "app_flow/static_data/app_entities.h"
#include "app_flow/static_data/static_data_manager.h"
#include "engine/platform/engine_prefs.h"
#include "engine/render/camera.h"
#include "interaction/audio/audio_manager.h"
#include "interaction/controls/carousel/horizontal_scroll.h"
#include "interaction/helpers/draw_utilities_contract.h"
#include "interaction/input/legacy_input.h"
#include "interaction/windows/gui_manager.h"
#include "services/services_host.h"

namespace Tavo::Plimsy {

/// The gallery with its shipped content and real services, and a recorder in place of its state. Services are made on
/// first use, so a test may change the data assets before that.
class GalleryFixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    struct Recorder : IReceiver<GalleryResultArgs>, ICommand<GalleryResultArgs> {
        // A result may arrive as a command or through the receiver binding; both ways end in the
        // same list.
        void Execute(GalleryResultArgs result) override { CommandAction(result); }
        void CommandAction(GalleryResultArgs result) override {
            results.push_back(EnumName(result.ModuleExitType) + (result.ObjectDto ? " " + result.ObjectDto->Id : ""));
        }
        Texts results;
    };

    struct OnlyTheFishIsPainted : IDrawUtilities {
        // Matches by prefix, since an object's name can go on after the id. The painted fish gives
        // ToDraw where the unpainted cat gives ToNew.
        bool DrawingExist(const SceneObject& character) const override { return character.Name().starts_with("fish"); }
    };

    GalleryFixture() {
        host.Spawn(R"({"template": "Scenes/MainCamera"})");
        host.Spawn(R"({"template": "Drawing/Settings"})");

        const auto analytics = New<AnalyticsManager>();
        analytics->Register<GalleryAnalytics, InfoAnalytics, PopUpAnalytics>();
        services.Bind<IAnalyticsManager>().FromInstance(analytics);
        services.Bind<IReceiver<GalleryResultArgs>>().FromInstance(state);
        services.Bind<LegacyInput>().As<IGameInput, ITickable>().FromInstance(input);
        services.Bind<EntityTable>().FromInstance(New<EntityTable>(AppEntities()));
        services.Bind<Infrastructure::ToolkitWrappers::Logger::LogFactory>().As<ILogFactory>();
        services.Bind<StaticDataManager>().As<IStaticDataManager>();
        services.Bind<DataManager>().As<IDataManager>();
        services.Bind<GuiManager>().As<IGuiManager>();
        services.Bind<AudioManager>().As<IAudioManager>();
        services.Bind<CrossPromoManager>().As<ICrossPromoManager>();
        services.Bind<OnlyTheFishIsPainted>().As<IDrawUtilities>();
        services.Bind<PopUpSystem::ApplicationTimer>().As<PopUpSystem::ITimer>();
        services.Bind<PopUpSystemManager>().As<IPopUpSystemManager>();
        services.Bind<PopUpSystemModel>();
        services.Bind<GalleryModel>();
        services.Bind<GalleryFactory>();
    }

    template <class T>
    Ref<T> Get() {
        return services.Resolve<T>();
    }

    /// The shipped asset, to be changed.
    template <class T>
    T& Data(std::string_view prefix = {}) {
        // The lookup yields an empty reference when nothing matches, so the type and prefix have
        // to name an existing asset.
        return *Get<IStaticDataManager>()->Get<T>(prefix);
    }

    // Can be called again after the factory has disposed of a module; gallery then refers to the
    // new one. Call it before Scroll, CentreTile or a tap on gallery, because gallery is empty
    // until then.
    void OpenGallery() {
        Get<GalleryModel>()->Update();
        gallery = Get<GalleryFactory>()->CreateModule();
        gallery->SetCommand(state);
        input->SetEnabled(true);
        host.Step(2);
    }

    Ref<HorizontalScroll> Scroll(std::string_view carousel) const {
        return gallery->transform().Find(carousel)->GetComponentInChildren<HorizontalScroll>();
    }
    Ref<CharacterScrollObject> CentreTile() const {
        return Scroll("Characters")->CurrentSelection().As<CharacterScrollObject>();
    }

    /// Taps at an offset from an object below `parent`, and waits until all has come to rest.
    void Tap(const Ref<Component>& parent, std::string_view path, float offsetX = 0) {
        // The offset is added in world units before the projection, so it is independent of the
        // screen size.
        host.user.Tap(
            Camera::Main()->WorldToScreen(parent->transform().Find(path)->Position() + Vector3(offsetX, 0, 0)));
        host.StepSeconds(2.5);
    }

    // Declared first, so it is built before the container is referred to and destroyed after the
    // references below are released.
    Testing::ServicesHost host;
    Container& services = Contexts::Project();
    Ref<Recorder> state = New<Recorder>();
    Ref<LegacyInput> input =
        New<LegacyInput>(InputData{.ClickDelay = 0.15f, .MinDragDistance = 30, .Results2dCount = 1});
    Ref<GalleryModuleController> gallery;
};

}  // namespace Tavo::Plimsy
