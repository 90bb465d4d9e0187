/*
 * Starts the app with its own scene list and checks the services that are available once the logo
 * shows. The fixture steps the host until the Logo scene runs, so each test begins there and takes
 * its services from the project container. From that point the tests follow the logo's end, scene
 * loading, static data lookup, the banner camera and the promotions, whose loading waits for the
 * remote configuration.
 */
#include <gtest/gtest.h>

#include "app_flow/bootstrap/cloud_services_bootstrap.h"
#include "app_flow/cross_promo/cross_promo_manager.h"
#include "app_flow/gallery/data/gallery_data.h"
#include "app_flow/managers/banner_camera_manager.h"
#include "app_flow/managers/scene_loader_manager.h"
#include "app_flow/states/game_state_machine.h"
#include "app_flow/states/logo_state.h"
#include "app_flow/static_data/static_data_manager.h"
#include "engine/core/time.h"
#include "engine/inject/contexts.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "interaction/windows/fading_manager.h"
#include "support/remote_texts.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

/// The shipped app, just started.
class StartUp : public testing::Test {
protected:
    StartUp() {
        EXPECT_TRUE(host.StepUntil([] { return Scene::Running().Name() == "Logo"; }));
    }

    template <class T>
    static Ref<T> Service() {
        return Contexts::Project().Resolve<T>();
    }
    static bool IsLeavingLogo() { return Service<IFadingManager>()->IsFading(); }

    Testing::TestHost host{{.graphics = true, .width = 320, .height = 240, .sceneList = "app"}};
};

TEST_F(StartUp, ShowsTheLogoUntilItsScenarioEndsAndReportsNothing) {
    EXPECT_TRUE(Service<GameStateMachine>()->ActiveState().As<LogoState>());
    EXPECT_FALSE(host.GetDevice().usageReporting.analytics);
    EXPECT_TRUE(host.GetDevice().usageReporting.limitUserTracking);

    // After one and a half seconds the fade has not begun; the Game scene then comes without a
    // tap.
    host.StepSeconds(1.5);
    EXPECT_FALSE(IsLeavingLogo());
    EXPECT_TRUE(host.StepUntil([] { return Scene::Running().Name() == "Game"; }));
}

TEST_F(StartUp, ATapSkipsTheLogoOnlyAfterTheDelay) {
    host.Step(5);
    host.user.Tap({160, 120});
    EXPECT_FALSE(IsLeavingLogo());

    // The first tap came after five frames and was ignored. This one, 0.6 seconds later, counts
    // even near a corner, so it need not hit the centre.
    host.StepSeconds(0.6);
    host.user.Tap({10, 10});
    EXPECT_TRUE(IsLeavingLogo());
}

TEST_F(StartUp, StaticDataIsFoundByTypeAndPrefix) {
    const auto data = Service<IStaticDataManager>();
    EXPECT_EQ(data->Get<BadgesDataHolder>("Character")->ResourcePath(), "Data/CharacterScrollBadgesDataHolder");
    EXPECT_EQ(data->Get<CategoriesScrollDataHolder>()->ResourcePath(), "Data/CategoriesScrollDataHolder_android");
    host.ExpectError("Can't find static data with Tavo.Plimsy.BadgesDataHolder type");
    EXPECT_FALSE(data->Get<BadgesDataHolder>());

    // The platform is changed before a second manager is created, because the path is expected to
    // follow the platform that the new manager finds.
    host.GetDevice().platform = DevicePlatform::IPhone;
    EXPECT_EQ(Contexts::Project().Create<StaticDataManager>()->Get<CategoriesScrollDataHolder>()->ResourcePath(),
              "Data/CategoriesScrollDataHolder_ios");
}

TEST_F(StartUp, TheRunningSceneIsNotLoadedAgainAndAnUnknownOneNeverCallsBack) {
    const Ref<Camera> camera = Camera::Main();
    int calls = 0;
    Service<ISceneLoaderManager>()->Load("Logo", [&] { ++calls; });
    // The count is checked without a step in between: for the running scene the callback comes
    // before Load returns.
    EXPECT_EQ(calls, 1);

    host.ExpectError("Nowhere");
    Service<ISceneLoaderManager>()->Load("Nowhere", [&] { ++calls; });
    host.Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(camera);
}

TEST_F(StartUp, TheOverlayCameraTakesTheMainViewAndAloneSeesBanners) {
    Camera::Main()->SetOrthographicSize(300);
    const auto banner = host.Spawn(R"({"components": {"BannerCameraObject": {}},
                                       "children": [{"children": [{"active": false}]}]})");
    const auto manager = Service<IBannerCameraManager>();
    EXPECT_EQ(manager->GetCamera()->OrthographicSize(), 300);

    manager->SetLayerForSceneObject(*banner);
    // The layer is read two levels down, from an inactive object, so the setter has to reach the
    // whole tree.
    const int layer = banner->transform().Child(0).Child(0).sceneObject().Layer();
    EXPECT_TRUE(manager->GetCamera()->SeesLayer(layer));
    EXPECT_FALSE(Camera::Main()->SeesLayer(layer));
}

TEST_F(StartUp, PromotionsLoadOnceTheRemoteConfigurationHasBeenStarted) {
    const auto promos = Service<ICrossPromoManager>();
    const auto cloud = Contexts::Project().Create<CloudServicesBootstrap>();
    // No client is registered yet, so this throws; the same call succeeds below once RemoteTexts
    // is there.
    EXPECT_ANY_THROW(cloud->ConfigureRemoteConfig());

    bool loaded = false;
    RoutineHelper::StartRoutine(ToolkitLoader::StartInitialize(promos, [&] { loaded = true; }));
    host.Step(5);
    EXPECT_FALSE(loaded);

    Testing::RemoteTexts::Register()->Set(AppAnalyticsKey("cp", "promoPositions"), "4,8,12");
    cloud->ConfigureRemoteConfig();
    host.Step(5);
    std::optional<std::vector<int>> positions;
    promos->TryGetCrossPromoPositions(positions);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(positions, (std::vector{4, 8, 12}));
    EXPECT_EQ(RemoteConfigServiceLocator::All().size(), 2u);
}

TEST_F(StartUp, OnlyTheFirstExitAfterAReloadWaitsForPromotions) {
    const auto promos = Service<ICrossPromoManager>();
    promos->ReloadCrossPromoIfNeeded();
    const RoutineHandle wait = RoutineHelper::StartRoutine(promos->WaitForCrossPromo());
    // No remote texts are registered here. The wait still runs at 0.9 seconds and has ended by
    // 1.1, so it gives up after about a second.
    host.StepSeconds(0.9);
    EXPECT_TRUE(wait.IsRunning());
    host.StepSeconds(0.2);
    EXPECT_FALSE(wait.IsRunning());
    // The second wait is finished as soon as it is started, without a frame.
    EXPECT_FALSE(RoutineHelper::StartRoutine(promos->WaitForCrossPromo()).IsRunning());
}

}  // namespace
}  // namespace Tavo::Plimsy
