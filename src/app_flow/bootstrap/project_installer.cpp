/*
 * Binds the product's objects that last for the whole run: managers, input, states, factories and
 * models. A binding says how an object is made and under which types it is found, and most objects
 * are not made here. Once the container is filled, the eager `Bootstrapper` is made, receives the
 * `IStateMachine` bound here and enters the logo's state. Whatever that first state needs must
 * therefore be bound by then.
 */
#include "app_flow/analytics/composers.h"
#include "app_flow/analytics/mini_game_analytics.h"
#include "app_flow/bootstrap/bootstrapper.h"
#include "app_flow/bootstrap/installers.h"
#include "app_flow/choose/choose_factory.h"
#include "app_flow/cross_promo/cross_promo_manager.h"
#include "app_flow/draw/draw_factory.h"
#include "app_flow/draw/draw_model.h"
#include "app_flow/gallery/gallery_factory.h"
#include "app_flow/gallery/model/gallery_model.h"
#include "app_flow/logo/logo_factory.h"
#include "app_flow/managers/banner_camera_manager.h"
#include "app_flow/managers/log_factory.h"
#include "app_flow/managers/rate_app_manager.h"
#include "app_flow/managers/scene_loader_manager.h"
#include "app_flow/meeting/meeting_system_manager.h"
#include "app_flow/meeting/meeting_system_model.h"
#include "app_flow/play/play_factory.h"
#include "app_flow/play/play_model.h"
#include "app_flow/popups/model/application_timer.h"
#include "app_flow/popups/model/pop_up_system_model.h"
#include "app_flow/popups/pop_up_system_manager.h"
#include "app_flow/privacy/privacy_analytics.h"
#include "app_flow/questionnaire/questionnaire_analytics.h"
#include "app_flow/questionnaire/questionnaire_model.h"
#include "app_flow/states/choose_state.h"
#include "app_flow/states/draw_state.h"
#include "app_flow/states/gallery_state.h"
#include "app_flow/states/game_state_factory.h"
#include "app_flow/states/game_state_machine.h"
#include "app_flow/states/load_game_scene_state.h"
#include "app_flow/states/logo_state.h"
#include "app_flow/states/play_state.h"
#include "app_flow/static_data/app_entities.h"
#include "app_flow/static_data/static_data_manager.h"
#include "drawing/contour/draw_utilities.h"
#include "engine/core/type.h"
#include "interaction/audio/audio_manager.h"
#include "interaction/input/input_mt.h"
#include "interaction/input/legacy_input.h"
#include "interaction/windows/fading_manager.h"
#include "interaction/windows/gui_manager.h"
#include "services/app_state/app_state.h"

namespace Tavo::Plimsy {
namespace {

// A manager made without this factory would have no composers, and `GetGameAnalytics` would return
// an unset reference. The composer of a new screen has to join this list.
Ref<AnalyticsManager> CreateAnalyticsManager(Container&) {
    const auto manager = New<AnalyticsManager>();
    manager->Register<LogoAnalytics, MiniGameAnalytics, InfoAnalytics, PrivacyAnalytics, NewPackAnalytics,
                      QuestionnaireAnalytics, PopUpAnalytics, GalleryAnalytics>();
    return manager;
}

InputData DefaultInputData() {
    return {.ClickDelay = 0.15f, .MinDragDistance = 30, .ResultsCount = 1, .Results2dCount = 1};
}

// The two `InputMT` settings are not part of the returned object but shared by the whole process.
// They change when the container calls this factory, not when the binding is made.
Ref<LegacyInput> CreateGameInput(Container&) {
    InputMT::SetIsCheckTouchOverUI(true);
    InputMT::switchingCondition = SwitchingCondition::Always;
    return New<LegacyInput>(DefaultInputData());
}

// Others ask for these by interface: whoever needs an `IAudioManager` gets the `AudioManager`, so
// an implementation can be exchanged here without touching its users.
void BindManagers(Container& container) {
    container.Bind<StaticDataManager>().As<IStaticDataManager>();
    // The table is built right here, during installation, and all users share this instance.
    container.Bind<EntityTable>().FromInstance(New<EntityTable>(AppEntities()));
    container.Bind<DataManager>().As<IDataManager>();
    container.Bind<CrossPromoManager>().As<ICrossPromoManager>();
    container.Bind<GuiManager>().As<IGuiManager>();
    container.Bind<AudioManager>().As<IAudioManager>();
    container.Bind<AnalyticsManager>().As<IAnalyticsManager>().FromFactory(CreateAnalyticsManager);
    container.Bind<PopUpSystem::ApplicationTimer>().As<PopUpSystem::ITimer>();
    container.Bind<SceneLoaderManager>().As<ISceneLoaderManager>();
    container.Bind<DrawUtilities>().As<IDrawUtilities>();
    container.Bind<Infrastructure::ToolkitWrappers::Logger::LogFactory>().As<ILogFactory>();
    container.Bind<MeetingSystemManager>().As<IMeetingSystemManager>();
    container.Bind<RateAppManager>().As<IRateAppManager>();
    container.Bind<PopUpSystemManager>().As<IPopUpSystemManager>();
}

// States are entered by class, as in `Enter<LogoState>()`, so each is bound under its own type and
// not under a common interface.
void BindStateMachine(Container& container) {
    container.Bind<GameStateFactory>().As<IStateFactory>();
    // This is the binding that answers the constructor of `Bootstrapper`.
    container.Bind<GameStateMachine>().As<IStateMachine>();
    container.Bind<NullState>();
    container.Bind<LogoState>();
    container.Bind<LoadGameSceneState>();
    // Bound as a receiver too, so whoever reports a gallery's result needs to know only the type
    // of the message.
    container.Bind<GalleryState>().As<IReceiver<GalleryResultArgs>>();
    container.Bind<ChooseState>();
    container.Bind<DrawState>();
    container.Bind<PlayState>();
}

// One factory for each of the five screens; the null state and the scene-loading state have none
// here.
void BindFactories(Container& container) {
    container.Bind<LogoFactory>();
    container.Bind<GalleryFactory>();
    container.Bind<DrawFactory>();
    container.Bind<ChooseFactory>();
    container.Bind<PlayFactory>();
}

// The models live in the project's container and not in a scene's, so what a screen keeps in its
// model is still there after the scene changes. Only the drawing model is also bound to an
// interface.
void BindModels(Container& container) {
    container.Bind<LogoModel>();
    container.Bind<GalleryModel>();
    container.Bind<DrawModel>().As<IDrawModel>();
    container.Bind<ChooseModel>();
    container.Bind<PlayModel>();
    container.Bind<QuestionnaireModel>();
    container.Bind<MeetingSystemModel>();
    container.Bind<PopUpSystemModel>();
}

}  // namespace

// Makes the two template fields known by name. Both have to be filled before `InstallBindings`
// runs, since it passes them on to the bindings.
void ProjectInstaller::Describe(Type<ProjectInstaller>& type) {
    type.Field("fadingManagerTemplate", &ProjectInstaller::fadingManagerTemplate)
        .Field("bannerCameraTemplate", &ProjectInstaller::bannerCameraTemplate);
}

void ProjectInstaller::InstallBindings(Container& container) {
    BindManagers(container);
    // May stand before the state machine's binding: eager objects are made only when the container
    // has been filled, not at this line.
    container.Bind<Bootstrapper>().Eager();
    // One object under three interfaces, so the input that is ticked and disposed of is the same
    // one that the game reads.
    container.Bind<LegacyInput>().As<IGameInput, ITickable, IDisposable>().FromFactory(CreateGameInput);
    container.Bind<FadingManager>().As<IFadingManager>().FromTemplate(fadingManagerTemplate);
    // Eager, unlike the fading manager above, so the banner's camera exists even if nothing asks
    // for its manager.
    container.Bind<BannerCameraManager>().As<IBannerCameraManager>().FromTemplate(bannerCameraTemplate).Eager();
    BindStateMachine(container);
    BindFactories(container);
    BindModels(container);
}

}  // namespace Tavo::Plimsy
