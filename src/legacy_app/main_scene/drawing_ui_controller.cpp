/*
 * Runs the drawing screen's tools and buttons. A press is resolved to an object, and its button
 * type picks the action: pencils, rainbow and eraser meet in SelectTool and write to the shared
 * contour settings, the arrows step through StageDraw, and home and reload go to MainSceneManager.
 * While the rainbow is chosen, drawing events move its colour on. The end of a show, told by the
 * timeline, the fireworks or a scenario variable, makes the home button bounce and offers a
 * replay. WhenStarted has to fetch the settings before a tool is used.
 */
#include "legacy_app/main_scene/drawing_ui_controller.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "app_flow/keys/marketing_settings.h"
#include "app_flow/keys/prefs_names.h"
#include "drawing/commands/stage_draw.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/core/application.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/casts.h"
#include "fireworks/entry/fireworks_entry_point.h"
#include "foundation/threading/routine_helper.h"
#include "interaction/animation/anim.h"
#include "interaction/audio/audio.h"
#include "interaction/audio/audio_controller.h"
#include "interaction/input/input_mt.h"
#include "legacy_app/audio/audio_bundle.h"
#include "legacy_app/buttons/dui_controller.h"
#include "legacy_app/main_scene/main_scene_manager.h"
#include "legacy_app/overlay/touch_effect.h"
#include "scenario/core/scenario_player.h"

namespace Tavo::Plimsy {
namespace {

constexpr float FirstPencilDelay = 0.3f;
constexpr float MarketingPencilDelay = 0.5f;
constexpr float SecondsBetweenBounces = 3;
constexpr float ReloadPause = 0.2f;
constexpr float RainbowVolume = 0.3f;

MainSceneManager& Manager() { return *MainSceneManager::Instance; }

// Decides both an arrow's look and whether its press does anything, so the two agree.
bool CanStep(bool isPossible) { return isPossible && !StageDraw::IsTransitionaryState(); }

bool IsAnimating(const SceneObject& object) {
    const auto player = object.GetComponent<ClipPlayer>();
    return player && player->IsPlaying();
}

/// Plays the object's default clip with its sound, and answers its length.
float PlayOwnClip(SceneObject& object, float speed) {
    const auto player = object.GetComponent<ClipPlayer>();
    // Without a clip the answer is 0, so a caller that waits for it goes on at once.
    if (!player || !player->Clip()) return 0;
    Anim::PlayWithSound(object, player->Clip()->Name(), {.animSpeed = speed});
    // The clip's own length, not divided by the speed. That fits the speeds in use, 1 and -1.
    return player->Clip()->Length();
}

void SetArrowState(const Ref<SceneObject>& arrow, const Ref<SceneObject>& disabledLook, bool state) {
    if (!disabledLook) return;
    disabledLook->SetActive(!state);
    // Inactive parts are included, since those switched off earlier must be found to be switched
    // on again.
    for (const auto& part : arrow->GetComponentsInChildren<Transform>(true)) part->sceneObject().SetActive(state);
    // The collider sits above the arrow and goes off with it, so that a disabled arrow takes no
    // press.
    arrow->transform().Parent()->GetComponentInParent<CircleCollider>(true)->SetEnabled(state);
}

void LetCharacterBeTouched(bool enabled) {
    for (const auto& collider : Manager().CurrentCharacter->GetComponentsInChildren<PolygonCollider>()) {
        collider->SetEnabled(enabled);
    }
}

std::string Capitalised(std::string_view word) {
    // Lowers the whole word before raising its first letter: "RED" becomes "Red". An empty word
    // stays empty.
    std::string text = Strings::ToLower(word);
    if (!text.empty()) text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

}  // namespace

Color GradientColorAt(std::span<const Color> colors, float index) {
    if (colors.empty()) return Colors::Black;
    const auto below = static_cast<std::size_t>(std::max(FloorToInt(index), 0));
    return Lerp(colors[below % colors.size()], colors[(below + 1) % colors.size()], index - std::floor(index));
}

void DrawingUIController::Describe(Type<DrawingUIController>& type) {
    using Self = DrawingUIController;
    type.Field("_gradientStep", &Self::gradientStep)
        .Field("_gradientColors", &Self::gradientColors)
        .Field("whitePencil", &Self::whitePencil)
        .Field("blackPencil", &Self::blackPencil)
        .Field("brownDarkPencil", &Self::brownDarkPencil)
        .Field("brownLightPencil", &Self::brownLightPencil)
        .Field("_allPencils", &Self::allPencils)
        .Field("uiCamera", &Self::uiCamera)
        .Field("randomBtn", &Self::randomBtn)
        .Field("eraser", &Self::eraser)
        .Field("partSystem", &Self::partSystem)
        .Field("soundForRandomBtn", &Self::soundForRandomBtn)
        .Field("homeBtn", &Self::homeBtn)
        .Field("reloadBtn", &Self::reloadBtn)
        .Field("CheatButton", &Self::CheatButton)
        .Field("prevStageBtnActive", &Self::prevStageBtnActive)
        .Field("nextStageBtnActive", &Self::nextStageBtnActive)
        .Field("prevStageBtnInActive", &Self::prevStageBtnInActive)
        .Field("nextStageBtnInActive", &Self::nextStageBtnInActive)
        .Field("_rightBtns", &Self::rightBtns)
        .Field("_pencils", &Self::pencils)
        .Field("_backsForPencils", &Self::backsForPencils)
        .Method("Cheat", &Self::Cheat);
}

void DrawingUIController::WhenCreated() {
    DisablePencilsDependsOnCharacterType();
    CheatButton->SetActive(Application::IsDevelopment());

    FireworksEntryPoint::Instance()->readyToRestart.Subscribe(this, [this](auto&&...) { OnFireworkReadyToRestart(); });
    if (const auto timeline = Manager().currentPlayableDirector)
        timeline->Stopped.Subscribe(this, &DrawingUIController::OfferReplay);
    Manager().StartChoosePencil.Subscribe(this, &DrawingUIController::OnNeedStartChoosePencil);
    SetPositions();
}

void DrawingUIController::DisablePencilsDependsOnCharacterType() {
    // Firework characters go without black and dark brown, the others without white and light
    // brown. The automatic first choice later skips whatever is inactive.
    const bool isDark = Manager().CurrentCharacterData().IsFireworkCharacter;
    (isDark ? blackPencil : whitePencil)->sceneObject().SetActive(false);
    (isDark ? brownDarkPencil : brownLightPencil)->sceneObject().SetActive(false);
}

void DrawingUIController::SetPositions() {
    // Other shapes keep the places set in the scene.
    if (MainCameraShape() != ScreenShape::UltraWide) return;
    backsForPencils->SetAnchoredPosition({-75.64f, 0});
    rightBtns->SetAnchoredPosition({220, -75});
    partSystem->transform().SetLocalPosition({-271, 1250, -6});
}

void DrawingUIController::WhenStarted() {
    cas = ContourAnalyzisSettings::Instance();
    Audio::SetVoiceVolume(1);
}

void DrawingUIController::EachFrame() {
    // The arrows are refreshed by polling, as a stage can become possible or be in transition
    // without a press.
    if (Manager().DrawingScene->ActiveSelf() && Manager().isCanEnableNextPrevBtns) SiwitchArrowBtns();
    if (InputMT::GetMouseButtonDown(0)) DetectCurrentButton(PressedObject());
    // The button component is expected on homeBtn's parent, so that is what Escape passes on.
    if (Input::KeyState(Key::Escape).wentUp && !IsAnyViewOpen())
        DetectCurrentButton(homeBtn->transform().Parent()->sceneObject());

    // A play scenario says so when it has finished.
    if (ScenarioPlayer::GetVar("[t]") != "0") return;
    if (needBouncingBtn) StartBouncingHomeButton();
    // StartReloadingButton sets canTouchReload, so the offer is made once and not on every frame.
    if (!canTouchReload) StartReloadingButton();
}

Ref<SceneObject> DrawingUIController::PressedObject() const {
    const Vector3 point = uiCamera->ScreenToWorld(InputMT::mousePosition());
    // The flat colliders are asked first and win over a solid one at the same point. The ray for
    // the solid ones starts at the pressed point and runs forward.
    if (const RayHit2D flat = Casts::AtPoint2D(point)) return flat.collider->sceneObject();
    if (const RayHit3D solid = Casts::Cast3D({point, Axis::Forward})) return solid.collider->sceneObject();
    return nullptr;
}

void DrawingUIController::SiwitchArrowBtns() {
    // Leaves the arrows alone while the pencils are hidden or this object's own clip is playing.
    if (!pencils->sceneObject().ActiveSelf() || IsAnimating(sceneObject())) return;
    SetArrowState(prevStageBtnActive, prevStageBtnInActive, CanStep(StageDraw::PrevIsPossible()));
    SetArrowState(nextStageBtnActive, nextStageBtnInActive, CanStep(StageDraw::NextIsPossible()));
}

void DrawingUIController::DetectCurrentButton(const Ref<SceneObject>& sender) {
    const Ref<MyWobbleReaction> button = sender ? sender->GetComponent<MyWobbleReaction>() : nullptr;
    // A press on nothing, or on something that is no button, ends here.
    if (!button) return;

    switch (button->btnType) {
        case ButtonType::color: return SetColor(button);
        case ButtonType::random: return SetRandomColor();
        case ButtonType::eraser: return SetEraser();
        case ButtonType::next: return Step(StageDraw::NextIsPossible(), &StageDraw::NextSequence);
        case ButtonType::prev: return Step(StageDraw::PrevIsPossible(), &StageDraw::PrevSequence);
        case ButtonType::cheat: return Cheat();
        case ButtonType::home: return GoHome(*button);
        case ButtonType::reload:
            if (canReload) StartRoutine(Reload());
            return;
        // The choose screen answers these two.
        case ButtonType::drawingBtn:
        case ButtonType::dancingBtn: return;
    }
}

void DrawingUIController::Step(bool isPossible, void (*move)()) {
    if (CanStep(isPossible)) {
        // Has to precede the move, so that the step runs with the arrows' fade time.
        cas->ZoneFadeDuration = cas->ZoneFadeDurationArrow;
        move();
    }
    ShowMarketingTool();
}

void DrawingUIController::Cheat() {
    if (cas) CompleteLivingZones(*cas);
}

void DrawingUIController::GoHome(const MyWobbleReaction& button) {
    // The exchange lets the first call through and stops all later ones, by press or by Escape.
    if (std::exchange(cantTouchHome, true)) return;
    button.GetComponent<Collider2D>()->SetEnabled(false);
    Destroy(reloadBtn);
    Manager().GoToMainScene();
}

void DrawingUIController::OnNeedStartChoosePencil() {
    if (!pencils->sceneObject().ActiveSelf()) return;

    // Only a pencil that this character shows: one hidden for its paper would be held out of sight.
    std::vector<Ref<MyWobbleReaction>> candidates;
    // The first and last entries are never candidates: of ten, indexes 1 to 8 are looked at.
    // Adding to the index, instead of subtracting from the size, keeps an empty list from wrapping
    // round.
    for (std::size_t index = 1; index + 1 < allPencils.size(); ++index) {
        if (allPencils[index]->sceneObject().ActiveSelf()) candidates.push_back(allPencils[index]);
    }
    const Ref<MyWobbleReaction> first =
        candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    StartRoutine(RoutineHelper::WaitThenCallback(FirstPencilDelay, [this, first] {
        if (first) DetectCurrentButton(first->sceneObject());
        // Raised after the automatic choice, even if there was no pencil to choose. While it is
        // unset, SetColor speaks no colour name and SetEraser does nothing.
        isNeedPlayColorSound = true;
    }));
}

void DrawingUIController::SelectTool(const Ref<MyWobbleReaction>& tool) {
    // Choosing the current tool again skips the unselecting but still plays its touch.
    if (currentTool && currentTool != tool) currentTool->Unselect();
    currentTool = tool;
    tool->DoTouch();
    // Written for every tool, so that picking a pencil also ends erasing.
    cas->MarkerIsEraser = tool == eraser;

    // Dropping the subscription first keeps a second press on the rainbow from advancing the
    // colour twice per event, and stops the gradient from overwriting a plain pencil's colour.
    ContourDrawable::OnPencilDrew.Unsubscribe(this);
    if (tool == randomBtn) ContourDrawable::OnPencilDrew.Subscribe(this, &DrawingUIController::ProcessGradientPencil);
}

void DrawingUIController::SetColor(const Ref<MyWobbleReaction>& button) {
    const auto voices = AudioBundle::Instance();
    // A name is spoken only if the voice group has no sound in it, so quick presses don't talk
    // over each other. The colour is set either way.
    if (voices && !button->nameOfSound.empty() && isNeedPlayColorSound &&
        AudioController::GetGroup(PrefsNames::VoiceMain).SoundsCount() == 0) {
        AudioController::Play(PrefsNames::VoiceGroupName, voices->GetAudioClip(button->nameOfSound));
    }
    SelectTool(button);
    cas->MarkerColor = ToColor32(button->color);
    ShowMarketingTool(Capitalised(button->nameOfSound));
}

void DrawingUIController::SetEraser() {
    if (!isNeedPlayColorSound) return;
    SelectTool(eraser);
    ShowMarketingTool();
}

void DrawingUIController::SetRandomColor() {
    SelectTool(randomBtn);
    // Gives the marker a colour before the first drawing event. The index isn't reset, so the
    // rainbow goes on from where it was left.
    SetGradientMarker();
    if (!partSystem->IsPlaying()) partSystem->Play();
    randomBtn->EmulateTouch();
    if (const auto sound = AudioController::Play("pencils", soundForRandomBtn)) sound->SetVolume(RainbowVolume);
    ShowMarketingTool("Rainbow");
}

void DrawingUIController::ProcessGradientPencil() {
    // Grows without wrapping here, as GradientColorAt wraps it. A step of 0.25 would take four
    // events from one colour to the next.
    gradientIndex += gradientStep;
    SetGradientMarker();
}

void DrawingUIController::SetGradientMarker() {
    cas->MarkerColor = ToColor32(GradientColorAt(gradientColors, gradientIndex));
}

void DrawingUIController::ShowMarketingTool(std::string pencilName) {
    if (MarketingSettings::Instance()->Option == MarketingOption::None) return;
    TouchEffect::SetTouch();
    // Cancels the pencil still waiting to be shown, so of several chosen within half a second only
    // the last appears. An empty name does no more than cancel.
    marketingPencil.Stop();
    if (pencilName.empty()) return;
    marketingPencil = StartRoutine(RoutineHelper::WaitThenCallback(
        MarketingPencilDelay, [name = std::move(pencilName)] { TouchEffect::SetPencil(name); }));
}

void DrawingUIController::OnFireworkReadyToRestart() {
    // The character stays untouchable until Reload switches its colliders on again.
    LetCharacterBeTouched(false);
    OfferReplay();
}

void DrawingUIController::OfferReplay() {
    StartBouncingHomeButton();
    StartReloadingButton();
}

void DrawingUIController::StartBouncingHomeButton() { StartRoutine(BounceHome()); }

Routine DrawingUIController::BounceHome() {
    // Down for the length of the pause, so that EachFrame doesn't start a bounce on every frame.
    // Once it is up again, the next bounce follows if the scenario variable still reads "0".
    needBouncingBtn = false;
    if (!IsAnimating(*homeBtn)) PlayOwnClip(*homeBtn, 1);
    co_await Seconds(SecondsBetweenBounces);
    needBouncingBtn = true;
}

void DrawingUIController::StartReloadingButton() {
    // GoHome destroys this button, and a show may still report its end after that.
    if (!reloadBtn) return;
    reloadBtn->SetActive(true);
    PlayOwnClip(*reloadBtn, 1);
    canTouchReload = canReload = true;
}

Routine DrawingUIController::Reload() {
    // Cleared before the wait, so that a second press can't start another replay.
    canReload = false;
    LetCharacterBeTouched(true);
    // Plays the button's clip backwards and waits for it: a clip of 0.8 seconds makes 1 second
    // with the pause, and no clip leaves just the 0.2.
    co_await Seconds(PlayOwnClip(*reloadBtn, -1) + ReloadPause);
    Manager().Replay();
    // Cleared only after the replay has been asked for. Earlier, EachFrame could read the finished
    // show's "0" and offer the button again during the wait.
    canTouchReload = false;
}

}  // namespace Tavo::Plimsy
