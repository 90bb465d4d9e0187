/*
 * The legacy gallery is played from its logo to the drawing screen, with steps, taps and the back
 * key in place of a user. Most tests first call EnterGallery, which waits for the scene manager
 * and the end of the fade, and then CloseView to remove the pop-up that a first visit opens. From
 * there they check the order of views, the scroll lock, reloading and choosing a pencil. State is
 * read from the scene's singletons and from stored preferences.
 */
#include <gtest/gtest.h>

#include "app_flow/privacy/privacy_banner.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/platform/engine_prefs.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "legacy_app/main_scene/main_scene_manager.h"
#include "legacy_app/overlay/fading.h"
#include "legacy_app/views/ui_view.h"
#include "services/prefs/local_prefs.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

/// The shipped scenes, without pictures.
class LegacyScenes : public testing::Test {
protected:
    void EnterGallery() {
        // A failed ASSERT leaves only this helper, not the test that called it. The limit is 1200
        // steps.
        ASSERT_TRUE(host.StepUntil([] { return MainSceneManager::Instance && !Fading::IsFading(); }, 1200));
    }

    void ReloadGallery() {
        Scenes::Load(MainSceneIndex);
        // The step lets the load take effect, so that EnterGallery does not find the manager of
        // the scene that is going away.
        host.Step();
        EnterGallery();
    }

    static std::string OpenView() {
        const auto view = FindComponent<UIView>();
        // An empty string means that no view is open, which tests use as an expected value.
        return view ? view->Name() : "";
    }

    void CloseView() {
        // A view must be open, as the result is used without a check. The three steps also give
        // the next view in a queue time to appear.
        FindComponent<UIView>()->Close();
        host.Step(3);
    }

    // The instance is looked up at each call, so it can be used again after a reload, when a kept
    // reference might be stale.
    static CorvinGalleryController& Carousel() { return *CorvinGalleryController::Instance; }

    Testing::TestHost host{{.sceneList = "legacy"}};
};

TEST_F(LegacyScenes, TheLogoIgnoresEarlyTapsAndLeavesByItself) {
    ASSERT_TRUE(host.StepUntil([] { return bool(FindSceneObject("Voices")); }));
    host.StepSeconds(1);
    host.user.Tap({640, 360});
    host.StepSeconds(1.4);
    // About 2.4 seconds after the logo's object appears nothing has happened, so the tap at 1
    // second was ignored. By 2.6 seconds it is leaving without help.
    EXPECT_FALSE(Fading::IsFading());
    host.StepSeconds(0.2);
    EXPECT_TRUE(Fading::IsFading());
}

TEST_F(LegacyScenes, ThePopUpComesOnceARunAndThenThePrivacyBannerUntilItIsAccepted) {
    EnterGallery();
    EXPECT_EQ(OpenView(), "FireworksPopUp(Clone)");
    EXPECT_EQ(AppState::Instance()->UIViewMode(), VornAppUIViewMode::HelpView);
    EXPECT_EQ(UIViewAppData::Instance()->PopUpMenuShowedCount(), 1);

    // The pop-up was already shown in this run, so the reload goes on to the banner. The
    // questionnaire waits behind it, and the scroll stays locked until the last view of the queue
    // is closed.
    ReloadGallery();
    EXPECT_EQ(OpenView(), "PrivacyBanner(Clone)");
    CloseView();
    EXPECT_EQ(OpenView(), "Questionnaire(Clone)");
    EXPECT_TRUE(Carousel().LockScroll());
    CloseView();
    EXPECT_FALSE(Carousel().LockScroll());

    PrivacyConsent::Give();
    // Clearing the flag makes this look like a new run, so it is the count of 3 that keeps the
    // pop-up away.
    UIViewAppData::IsPopUpMenuWasShown = false;
    UIViewAppData::Instance()->SetPopUpMenuShowedCount(3);
    ReloadGallery();
    EXPECT_EQ(OpenView(), "");

    // "Missing" names no view and must be passed over without stopping the queue. A direct call
    // also opens the banner after consent was given.
    FindComponent<UIViewCall>()->StartQueue({"Info", "Missing", "PrivacyBanner"});
    host.Step(2);
    CloseView();
    EXPECT_EQ(OpenView(), "PrivacyBanner(Clone)");
    EXPECT_TRUE(Carousel().LockScroll());
}

TEST_F(LegacyScenes, APopUpThatAnOpenViewKeptAwayIsNotCounted) {
    // This waits for the manager alone and not for the fade, so the keys arrive before the pop-up
    // is due. Two presses still open a single exit form.
    ASSERT_TRUE(host.StepUntil([] { return bool(MainSceneManager::Instance); }));
    host.user.Press(Key::Escape);
    host.user.Press(Key::Escape);
    EnterGallery();
    EXPECT_EQ(FindComponents<UIView>().size(), 1u);
    EXPECT_EQ(OpenView(), "exitForm(Clone)");
    EXPECT_EQ(UIViewAppData::Instance()->PopUpMenuShowedCount(), 0);
    CloseView();
    EXPECT_FALSE(Carousel().LockScroll());
}

TEST_F(LegacyScenes, ANewLanguageReloadsTheGalleryInPlaceAndLeavesNoTexturesBehind) {
    EnterGallery();
    CloseView();
    const std::size_t textures = Assets::Live<RenderTexture>().size();
    // The reference turns false once its object is destroyed, which shows whether the scene was
    // reloaded: choosing "en" keeps it, "es" does not.
    const auto manager = MainSceneManager::Instance;
    Carousel().Hunt(3, 0.1f);
    UIView::Open("Info", VornAppUIViewMode::InfoView)->ChooseLanguage("en");
    host.StepSeconds(1.5);
    EXPECT_TRUE(manager);

    // The carousel stands at 3, and the reload has to return there and not to this stored 99.
    EnginePrefs::SetInt("GalleryLastPosition", 99);
    UIView::Open("Info", VornAppUIViewMode::InfoView)->ChooseLanguage("es");
    host.StepSeconds(1.5);
    EXPECT_FALSE(manager);
    EnterGallery();
    EXPECT_EQ(Carousel().ZeroItem()->ItemIndex(), 3);
    EXPECT_EQ(Assets::Live<RenderTexture>().size(), textures);
}

TEST_F(LegacyScenes, OnlyTheFireworksPackIsDark) {
    EnterGallery();
    for (const Ref<SceneObject>& character : Carousel().stockList) {
        const auto data = character->GetComponent<MainScenCharacterItemData>();
        // The space matters: a name that begins with "10" must not match.
        const bool isDark = character->Name().starts_with("1 ");
        const auto& zoneColors =
            character->GetComponentInChildren<ContourDrawable>()->GetComponent<Renderer>()->Properties();
        EXPECT_EQ(data->IsFireworkCharacter, isDark);
        EXPECT_EQ(ToHtmlColor(data->ColorForMaterials), isDark ? "#12193F9B" : "#FFFFFF9B");
        EXPECT_EQ(zoneColors.GetColor("_ColorB"), isDark ? Colors::White : Colors::Black);
    }
}

TEST_F(LegacyScenes, ACharacterWithoutAClickClipOnlyCountsAndPromosDoNotCountAsPositions) {
    EnterGallery();
    CloseView();
    // Without a clip the tap still raises the drawing count, but the character is not opened and
    // the scroll stays free.
    Carousel().ZeroItem()->Item()->GetComponent<MainScenCharacterItemData>()->clickAnimation = nullptr;
    host.user.Tap({640, 360});
    EXPECT_EQ(EnginePrefs::GetInt("cat_drawingCount"), 1);
    EXPECT_FALSE(Carousel().LockScroll());

    // With item 1 marked as a promo, item 3 is stored as position 2, since the promo before it is
    // left out.
    Carousel().stockList[1]->GetComponent<LidorItemController>()->isPromo = true;
    Carousel().Hunt(3, 0.1f);
    host.StepSeconds(0.3);
    host.user.Tap({640, 360});
    EXPECT_EQ(EnginePrefs::GetInt("GalleryLastPosition"), 2);

    // The steps that were to open the character go with their scene.
    ReloadGallery();
    EXPECT_FALSE(MainSceneManager::Instance->DrawingScene->ActiveSelf());
}

TEST_F(LegacyScenes, TheFirstPencilIsOneThatTheCharacterShows) {
    EnterGallery();
    CloseView();
    host.user.Tap({640, 360});
    ASSERT_TRUE(host.StepUntil([] { return MainSceneManager::Instance->isCanEnableNextPrevBtns; }, 1200));
    // Passing true includes inactive pencils, without which a hidden one that got selected would
    // go unnoticed.
    const auto pencils = FindSceneObject("Pencils")->GetComponentsInChildren<MyWobbleReaction>(true);
    // One good choice proves little, so the choice is repeated 40 times.
    for (int choice = 0; choice < 40; ++choice) {
        MainSceneManager::Instance->StartChoosePencil();
        host.StepSeconds(0.35);
        for (const auto& pencil : pencils) {
            if (pencil->selected) EXPECT_TRUE(pencil->sceneObject().ActiveSelf()) << pencil->Name();
        }
    }

    // Every colour pencil is hidden and all others are shown, which leaves nothing to choose from.
    for (const auto& pencil : pencils) pencil->sceneObject().SetActive(!pencil->IsColorBtn());
    MainSceneManager::Instance->StartChoosePencil();
    host.StepSeconds(0.35);
    EXPECT_TRUE(host.UnexpectedErrors().empty()) << "with none to choose, none is chosen";
}

TEST_F(LegacyScenes, AViewOverTheChoiceLeavesItThePressesButNotTheBackKey) {
    EnterGallery();
    CloseView();
    MainSceneManager::Instance->StartChoose();
    UIView::Open("Info", VornAppUIViewMode::InfoView);
    host.Step(3);

    host.user.Press(Key::Escape);
    host.Step(3);
    EXPECT_FALSE(Fading::IsFading()) << "the back key is the view's";
    const Ref<Camera> camera = FindSceneObject("UI Camera")->GetComponent<Camera>();
    // The button lies in the world of the UI camera, so its position has to be converted before it
    // can be tapped.
    host.user.Tap(camera->WorldToScreen(FindSceneObject("Choose/Home")->transform().Position()));
    host.Step(3);
    EXPECT_TRUE(Fading::IsFading());
}

TEST_F(LegacyScenes, TheChooseScreenBeckonsOnlyWhileItShows) {
    EnterGallery();
    CloseView();
    const auto beckons = [] {
        // Inactive objects are counted too. Hiding the screen therefore cannot lower the number,
        // and a fourth copy made in the 30 seconds afterwards would show.
        return std::ranges::count_if(FindSceneObjects(true),
                                     [](const Ref<SceneObject>& object) { return object->Name() == "Beckon(Clone)"; });
    };
    MainSceneManager::Instance->StartChoose();
    host.StepSeconds(17);
    EXPECT_EQ(beckons(), 3);

    FindSceneObject("Choose")->SetActive(false);
    host.StepSeconds(30);
    EXPECT_EQ(beckons(), 3);
}

}  // namespace
}  // namespace Tavo::Plimsy
