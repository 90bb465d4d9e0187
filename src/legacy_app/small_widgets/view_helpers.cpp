/*
 * Holds the helpers around the information view and other views that cover the drawing scene:
 * passing touches on, hiding what lies behind, and driving the language and sound controls. The
 * components work from the engine's created, started and destroyed calls. The two switches are
 * plain classes whose owner must call `DoAwake` and `DoTouch`; both show their state by playing
 * one animation forwards or backwards.
 */
#include "legacy_app/small_widgets/view_helpers.h"

#include "app_flow/keys/prefs_names.h"
#include "drawing/extras/drawable_hint_animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/application.h"
#include "engine/core/type.h"
#include "engine/physics/colliders_3d.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "foundation/threading/routine_helper.h"
#include "interaction/animation/anim.h"
#include "legacy_app/audio/audio_manager.h"
#include "legacy_app/main_scene/drawing_ui_controller.h"
#include "legacy_app/main_scene/main_scene_manager.h"
#include "scenario/screen_fit/screen_fit.h"

namespace Tavo::Plimsy {
namespace {

constexpr float OverlayPlaneDistance = 90;

constexpr Vector3 LangButtonTextPosition{62, 12, 0};
constexpr Vector2 LangButtonTextSize{600, 120};
constexpr Vector3 LangButtonsPosition{220, 5, -0.1f};

}  // namespace

void TouchEmulator::Describe(Type<TouchEmulator>& type) {
    type.Field("_sceneBeh", &TouchEmulator::sceneBeh).Method("OnMouseDownMT", &TouchEmulator::OnMouseDownMT);
}

void TouchEmulator::OnMouseDownMT() {
    if (sceneBeh) sceneBeh->sceneObject().SendMessage("Touch");
}

void DisableCharacter::Describe(Type<DisableCharacter>& type) {
    type.Field("isExperemental", &DisableCharacter::isExperemental);
}

void DisableCharacter::WhenCreated() {
    const auto drawingController = FindComponent<DrawingUIController>();
    const Ref<MainSceneManager> manager = MainSceneManager::Instance;
    // Returning here leaves `hidden` empty, so `WhenDestroyed` has nothing to show again.
    if (!drawingController || !manager || !manager->CurrentCharacter) return;

    hidden = {manager->CurrentCharacter, drawingController->sceneObject()};
    // The hint hand is optional, unlike the character and the drawing screen.
    if (const auto hand = FindComponent<DrawableHintAnimator>()) hidden.emplace_back(hand->sceneObject());
    // The camera may be a part of what is hidden.
    if (isExperemental) BindCanvasToGuiCamera();
    for (const auto& object : hidden) object->SetActive(false);
}

void DisableCharacter::BindCanvasToGuiCamera() {
    const Ref<SceneObject> guiCamera = FindWithTag("GUICam");
    // Without an object tagged "GUICam" the binding gets no camera.
    sceneObject().GetOrAddComponent<BindCanvasToCamera>()->camera =
        guiCamera ? guiCamera->GetComponent<Camera>() : nullptr;
    GetComponent<Canvas>()->SetPlaneDistance(OverlayPlaneDistance);
}

void DisableCharacter::WhenDestroyed() {
    for (const auto& object : hidden) {
        // The hidden objects may have gone before this view, or be going along with it; those are
        // left alone.
        if (object && !object->IsBeingDestroyed()) object->SetActive(true);
    }
}

void InfoController::Describe(Type<InfoController>& type) {
    type.Field("_langBtn", &InfoController::langBtn)
        .Field("flags", &InfoController::flags)
        .Field("langButtonText", &InfoController::langButtonText)
        .Field("langButtons", &InfoController::langButtons);
}

// Taken at creation, before a choice made in the view can change the current language.
void InfoController::WhenCreated() { initialLanguage = AppState::Instance()->CurrentLangStr(); }

void InfoController::WhenStarted() {
    for (const auto& flag : flags) flag->SetActive(false);
    langButtonText->SetSizeDelta(LangButtonTextSize);
    langButtonText->transform().SetLocalPosition(LangButtonTextPosition);
    langButtons->SetLocalPosition(LangButtonsPosition);
    // The clip's length serves as the waiting time, so a change to the clip also moves the moment
    // at which the button starts to react.
    const float opening = GetComponent<ClipPlayer>()->Clip()->Length();
    StartRoutine(
        RoutineHelper::WaitThenCallback(opening, [this] { langBtn->GetComponent<BoxCollider>()->SetEnabled(true); }));
}

void InfoUISoundSetter::DoAwake() {
    // With nothing stored the sound counts as on. A value other than 0 or 1 leaves the switch as
    // it is and plays nothing.
    const int stored = EnginePrefs::GetInt(PrefsNames::GAME_SOUNDS_CONTROLLER, 1);
    if (stored != 0 && stored != 1) return;
    isSoundOff = stored == 0;
    // The stored state is shown at double the speed of a touch.
    Play(2);
}

void InfoUISoundSetter::DoTouch() {
    // Flipped first, because the three steps below read the new state. From sound on, a touch
    // stores 0, passes false to the audio manager and plays at speed 1; the next stores 1, passes
    // true and plays at -1.
    isSoundOff = !isSoundOff;
    StoreState();
    if (AudioManager::instance) AudioManager::instance->ChangeMode(!isSoundOff);
    Play(1);
}

void InfoUISoundSetter::StoreState() const {
    EnginePrefs::SetInt(PrefsNames::GAME_SOUNDS_CONTROLLER, isSoundOff ? 0 : 1);
}

void InfoUISoundSetter::Play(float speed) {
    // The sign carries the direction: `Play(2)` runs at 2 with the sound off and at -2 with it on.
    basic = Anim::PlayWithSound(animationContainer, activetorAnim, {.animSpeed = isSoundOff ? speed : -speed});
}

void LangMenueSwitcher::DoTouch() {
    // `isOpen` turns true as the opening begins, so this holds back a touch during the opening. A
    // touch during the closing passes and opens the list again.
    if (isOpen && basic && basic->IsPlaying()) return;
    isOpen = !isOpen;
    basic = Anim::PlayWithSound(animationContainer, openListOfLanguages, {.animSpeed = isOpen ? 1.0f : -1.0f});
}

}  // namespace Tavo::Plimsy
