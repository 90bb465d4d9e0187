/*
 * Turns a press, or the release of Escape, into a button object whose btnType picks the way out of
 * the choose screen. Drawing and dancing share Leave, which covers the screen, swaps the scenes
 * through MainSceneManager and uncovers it; home goes to the manager directly. Each way sets
 * isDecided, which shuts out later presses. A second component keeps starting copies of a
 * scenario.
 */
#include "legacy_app/main_scene/choosen_ui_controller.h"

#include <algorithm>
#include <optional>

#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "engine/scene/instantiate.h"
#include "interaction/input/input_mt.h"
#include "legacy_app/main_scene/main_scene_manager.h"
#include "legacy_app/overlay/fading.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {
namespace {

constexpr float FadeSeconds = 0.6f;
constexpr float SecondsBeforeFirstScenario = 2;

/// Where the buttons go on screens above an aspect.
struct ChooseLayout {
    float aboveAspect;
    Vector3 homePosition;
    std::optional<float> buttonScale{};
};

// The first row below the screen's aspect wins, so the rows must stay in falling order. A 16:9
// screen (1.78) fails 2.1 and 1.9 and takes 1.7, with scale 1; 4:3 (1.33) takes the last, with
// scale 0.9.
constexpr ChooseLayout Layouts[] = {
    {2.1f, {-1204, 540, -50}}, {1.9f, {-1245, 580, -50}},      {1.7f, {-1100, 580, -50}, 1},
    {1.4f, {-863, 580, 0}},    {1.3f, {-800, 580, -50}, 0.9f},
};

const ILog& Logger() { return LogFactory::CreateFor<ChoosenUIController>(); }

}  // namespace

void ChoosenUIController::Describe(Type<ChoosenUIController>& type) {
    type.Field("uiCamera", &ChoosenUIController::uiCamera)
        .Field("choosenScene", &ChoosenUIController::choosenScene)
        .Field("_startDanceBtn", &ChoosenUIController::startDanceBtn)
        .Field("_startDrawBtn", &ChoosenUIController::startDrawBtn)
        .Field("_homeBtn", &ChoosenUIController::homeBtn);
}

void ChoosenUIController::SetPosition() {
    const float aspect = Camera::Main()->Aspect();
    const auto* layout =
        std::ranges::find_if(Layouts, [=](const ChooseLayout& row) { return aspect > row.aboveAspect; });
    // At 1.3 or less no row matches, and the scene's own layout stays.
    if (layout == std::end(Layouts)) return;

    homeBtn->transform().SetLocalPosition(layout->homePosition);
    if (!layout->buttonScale) return;
    startDrawBtn->transform().SetLocalScale({Vector2(*layout->buttonScale), 1});
    startDanceBtn->transform().SetLocalScale({Vector2(*layout->buttonScale), 1});
}

void ChoosenUIController::EachFrame() {
    if (InputMT::GetMouseButtonDown(0)) HandlePress();
    // Takes the same path as a press on home, so homeBtn itself must carry the MyWobbleReaction
    // and the Collider2D.
    if (Input::KeyState(Key::Escape).wentUp && !IsAnyViewOpen()) DetectCurrentBtn(homeBtn);
}

void ChoosenUIController::HandlePress() {
    const RayHit2D hit = Casts::AtPoint2D(uiCamera->ScreenToWorld(InputMT::mousePosition()));
    if (!hit) return;
    Logger().Info(hit.collider->Name());
    // DetectCurrentBtn uses the reaction without a check, so objects without one must stop here.
    if (!hit.collider->GetComponent<MyWobbleReaction>()) return Logger().Info("U destroy dat game");
    DetectCurrentBtn(hit.collider->sceneObject());
}

void ChoosenUIController::DetectCurrentBtn(const Ref<SceneObject>& button) {
    if (isDecided) return;
    switch (button->GetComponent<MyWobbleReaction>()->btnType) {
        case ButtonType::dancingBtn: return StartDancing();
        case ButtonType::drawingBtn: MainSceneManager::Instance->IsChooseScene = false; return StartDrawing();
        case ButtonType::home: button->GetComponent<Collider2D>()->SetEnabled(false); return SetHome();
        default: return;
    }
}

void ChoosenUIController::SetHome() {
    isDecided = true;
    MainSceneManager::Instance->GoToMainScene();
}

Routine ChoosenUIController::Leave(bool dance) {
    // Set ahead of the wait, so that a press during the fade is refused.
    isDecided = true;
    const Ref<MainSceneManager> manager = MainSceneManager::Instance;
    co_await Seconds(Fading::BeginFade(Fading::Cover, FadeSeconds, manager->Color));

    choosenScene->SetActive(false);
    // Written before StartDrawing, which is called for the dance as well.
    manager->IsStartDancing = dance;
    manager->StartDrawing();
    Fading::BeginFade(Fading::Uncover, FadeSeconds, manager->Color);
}

void ChooseBtnsAnimationsController::Describe(Type<ChooseBtnsAnimationsController>& type) {
    type.Field("_scenarioForChooseBtns", &ChooseBtnsAnimationsController::scenarioForChooseBtns)
        .Field("timeBetweenScenarios", &ChooseBtnsAnimationsController::timeBetweenScenarios);
}

Routine ChooseBtnsAnimationsController::StartScenariosQue() {
    co_await Seconds(SecondsBeforeFirstScenario);
    while (true) {
        // The copy is inactive like its source and has to be switched on. With the default gap of
        // 7, copies start at about 2, 9 and 16 seconds.
        Instantiate(scenarioForChooseBtns, scenarioForChooseBtns->transform().Parent())->SetActive(true);
        co_await Seconds(timeBetweenScenarios);
    }
}

}  // namespace Tavo::Plimsy
