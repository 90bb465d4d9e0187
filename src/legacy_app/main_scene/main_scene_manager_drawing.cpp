/*
 * Runs the drawing and the show after it for the character already chosen. `StartDrawing` sets the
 * colours and switches the drawing on, then either brings the tools in step by step or, with
 * `IsStartDancing`, hides them and goes to the show. When the scenario reports its end, the tools
 * slide out first and the show follows. A show is a play scenario, a timeline or the fireworks,
 * and both `StartShow` and `Replay` pick it from the fields filled in when the character was
 * chosen.
 */
#include "app_flow/keys/prefs_names.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/render/mesh_renderer.h"
#include "fireworks/entry/fireworks_entry_point.h"
#include "interaction/animation/anim.h"
#include "interaction/audio/audio_controller.h"
#include "legacy_app/audio/audio_manager.h"
#include "legacy_app/main_scene/main_scene_manager.h"
#include "legacy_app/overlay/fading.h"
#include "scenario/core/scenario_player.h"
#include "scenario/focus_camera/some_utils.h"
#include "scenario/focus_camera/super_cam2.h"

namespace Tavo::Plimsy {
namespace {

/// A scenario's player is enabled this long after it is called for.
constexpr float ScenarioDelay = 0.05f;
/// The pencils' entrance, and a breath after it.
constexpr float PencilsSeconds = 2.7f;

/// The shows of these packs bring their own music.
bool HasOwnMusic(int pack) { return pack == 8 || pack == 9; }

// A missing animation counts as 0 s, so the steps that wait for it go ahead without a pause.
float LengthOf(const Ref<AnimBasic>& animation) { return animation ? animation->Length() : 0; }

void EnablePlayer(const Ref<SceneObject>& scenario) { scenario->GetComponent<ScenarioPlayer>()->SetEnabled(true); }

}  // namespace

void MainSceneManager::StartDrawing() {
    if (AudioManager::instance) AudioManager::instance->ChangeScene(AudioManager::DrawingPart);
    CurrentCharacter->transform().Child(0).SetLocalScale(CurrentCharacterData().scaleAfterChoised);
    // The materials are replaced before the settings object and the drawing scene are switched on,
    // so that what starts with them finds the new colours.
    SetShaderColorsForDrawingZone(Color);
    SetBackgroundCameraColor(Color);
    contourAnalyzingSettings->SetActive(true);
    SomeUtils::SetScenarioVariable("1");
    DrawingScene->SetActive(true);

    if (IsStartDancing) {
        HideDrawingTools();
        CurrentCharacter->SetActive(true);
        // With no drawing to move away from, the camera gets 0.01 s to focus instead of the 1 s
        // used after a drawing.
        StartShow(0.01f);
    } else {
        StartRoutine(LeadIntoDrawing());
    }
}

void MainSceneManager::SetShaderColorsForDrawingZone(Tavo::Color color) {
    ContourAnalyzisSettings& settings = *contourAnalyzingSettings->GetComponent<ContourAnalyzisSettings>();
    // The packaged materials outlive the scene, so the colours go into copies.
    settings.FillingAndDrawingMaterial = settings.FillingAndDrawingMaterial->Copy();
    settings.FillingAndDrawingMaterial->SetColor("_FillingColor", color);
    // A firework character uses the shared material as it is. It is not copied, so no colour may
    // be set on it here.
    if (CurrentCharacterData().IsFireworkCharacter) {
        settings.DrawingZoneMaterial = fireworkCharactersDrawingZoneMaterial;
        return;
    }
    settings.DrawingZoneMaterial = settings.DrawingZoneMaterial->Copy();
    settings.DrawingZoneMaterial->SetColor("_Color", color);
    settings.DrawingZoneMaterial->SetColor("_ColorR", color);
    settings.DrawingZoneMaterial->SetColor("_ColorG", colorG);
}

void MainSceneManager::SetBackgroundCameraColor(Tavo::Color color) {
    if (const Ref<Camera> camera = Camera::Main()) camera->SetBackgroundColor(color);
}

Ref<AnimBasic> MainSceneManager::PlayOpenUi(bool isOn) {
    const ScreenShape shape = MainCameraShape();
    const auto& clip = shape == ScreenShape::UltraWide ? offUiX : shape == ScreenShape::Wide ? offUi16By9 : offUi;
    // The clips hide the tools, so speed -1 plays the same clip backwards to bring them in.
    // Without a clip the result is null, which `LengthOf` takes as 0.
    return clip ? Anim::PlayWithSound(drawingSceneController, clip->Name(), {.animSpeed = isOn ? -1.0f : 1.0f})
                : nullptr;
}

Routine MainSceneManager::LeadIntoDrawing() {
    // This timer runs beside the waits below, so the player is enabled before its object is
    // activated at the end of the routine.
    After(ScenarioDelay, [this] { EnablePlayer(clickedSceneObjectHisDrawScenario); });
    // Only a child who has never finished a picture is told what to do.
    const bool needsTelling = countOfSoundsWasBeenPlayed < MaxVoiceRepeats && !IsAnythingSaved();
    // A null voice stands both for one that is not needed and for one that is not found; either
    // way nothing is played, counted or waited for.
    const Ref<AudioClip> voice = needsTelling ? Voice(PrefsNames::Main01) : nullptr;

    co_await Seconds(LengthOf(PlayOpenUi(true)));
    pencil->PlayAnimation();
    if (voice) {
        AudioController::Play(PrefsNames::VoiceDrawingGroup, voice);
        ++countOfSoundsWasBeenPlayed;
    }

    // A voice of 3 s makes this 5.7 s, and without a voice it is 2.7 s. Choosing a pencil starts
    // only after the instruction has been spoken.
    co_await Seconds(PencilsSeconds + (voice ? voice->Length() : 0));
    StartChoosePencil();
    clickedSceneObjectHisDrawScenario->SetActive(true);
    CurrentCharacter->SetActive(true);
    isCanEnableNextPrevBtns = true;
}

void MainSceneManager::HideDrawingTools() {
    for (const Ref<SceneObject>& object : disabledSceneObjectsForChooseScene) object->SetActive(false);
    // These buttons only lose their renderers. Their objects stay active, unlike those in the
    // other two lists.
    for (const Ref<SceneObject>& button : nextAndPrevBtn) {
        for (const auto& renderer : button->GetComponentsInChildren<MeshRenderer>(true)) renderer->SetEnabled(false);
    }
    for (const Ref<SceneObject>& object : drawingSceneUi) object->SetActive(false);
}

void MainSceneManager::OnEndScenario() {
    // An end reported before a character has been chosen is ignored.
    if (!CurrentCharacter) return;
    const float hideSeconds = LengthOf(PlayOpenUi(false));
    if (HasOwnMusic(clickedSceneObjectPackIndex)) AudioController::GetGroup(PrefsNames::DrawingGroup).Fade(1, 0);
    // The show waits until the tools have slid out.
    After(hideSeconds, [this] {
        SomeUtils::SetScenarioVariable("1");
        StartShow(1);
    });
}

void MainSceneManager::StartShow(float focusSeconds) {
    // The order matters: a scenario wins over a timeline, and the fireworks are for characters
    // with neither.
    if (clickedSceneObjectHisPlayScenario) {
        clickedSceneObjectHisPlayScenario->SetActive(true);
        After(ScenarioDelay, [this] { EnablePlayer(clickedSceneObjectHisPlayScenario); });
    } else if (currentPlayableDirector) {
        // The camera moves only if the character names a zone; the timeline plays in either case.
        if (TimeLinePlayZone)
            SuperCam2::instance()->Focuson({.time = focusSeconds, .size = 1, .noint = true}, {TimeLinePlayZone});
        currentPlayableDirector->Play();
    } else {
        // The process is created once, here. `Replay` only starts it again and relies on this
        // having run.
        FireworksEntryPoint::Instance()->CreateProcess(FireworksEntryData(CurrentCharacter));
        FireworksEntryPoint::Instance()->StartProcess();
    }
}

void MainSceneManager::Replay() {
    // The timeline is tested first here and the scenario first in `StartShow`. Both make the same
    // choice because `StartNextScene` sets a scenario only when there is no timeline.
    if (currentPlayableDirector) {
        currentPlayableDirector->Play();
    } else if (clickedSceneObjectHisPlayScenario) {
        // The scenario is not activated again; the replay is requested through a scenario
        // variable.
        ScenarioPlayer::SetIntVar("[t]", 1);
    } else {
        FireworksEntryPoint::Instance()->StartProcess();
    }
}

}  // namespace Tavo::Plimsy
