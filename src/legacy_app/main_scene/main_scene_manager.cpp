/*
 * Leads from the gallery to the chosen character's painting. A tap enters at
 * `StartAnimOnClickedCharacter`, which locks the gallery, starts the click animation and copies
 * what later steps need out of the character's data. A fade then covers the screen, and beneath it
 * the gallery is switched off and either the choose screen or the drawing begins. The waits are
 * routines of this component, so their delays set the order of the steps. A spoken reminder runs
 * alongside until a character is chosen or its limit is reached. Going back loads the scene anew,
 * while the static counters carry on.
 */
#include "legacy_app/main_scene/main_scene_manager.h"

#include "app_flow/keys/marketing_settings.h"
#include "app_flow/keys/prefs_names.h"
#include "drawing/commands/stage_draw.h"
#include "drawing/contour/contour_drawable.h"
#include "drawing/contour/draw_utilities.h"
#include "engine/core/application.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/scenes.h"
#include "foundation/threading/routine_helper.h"
#include "interaction/animation/anim.h"
#include "interaction/audio/audio.h"
#include "interaction/audio/audio_controller.h"
#include "interaction/input/input_mt.h"
#include "legacy_app/audio/audio_bundle.h"
#include "legacy_app/audio/audio_manager.h"
#include "legacy_app/gallery/lidor_gallery_item.h"
#include "legacy_app/overlay/fading.h"
#include "legacy_app/overlay/touch_effect.h"
#include "scenario/commands/scenario_stages_end.h"
#include "services/logging/log.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {
namespace {

constexpr float SecondsBeforePopUps = 0.8f;
constexpr float SecondsBetweenReminders = 20;
constexpr float LeaveSeconds = 0.8f;
/// Below this aspect a character plays its tablet scenario.
constexpr float TabletAspect = 1.5f;

const ILog& Logger() { return LogFactory::CreateFor<MainSceneManager>(); }

/// Lets the character answer the tap, and tells how many seconds that takes.
float PlayClickAnimation(const MainScenCharacterItemData& data) {
    // `clickAnimation` must be set; `StartAnimOnClickedCharacter` turns away characters without
    // one before it comes here.
    const std::string& clipName = data.clickAnimation->Name();
    const auto player = data.clickGo ? data.clickGo->GetComponent<ClipPlayer>() : nullptr;
    // A clip already under way is not restarted; only its remainder is waited for, plus a small
    // margin. With a click length of 2 s and the clip at 0.5 s, this gives 1.6 s.
    if (player && player->IsPlaying(clipName)) return data.ClickLength() - player->State(clipName)->Time() + 0.1f;

    // Without an object to animate, or when nothing starts, the wait shrinks to 0.01 s and the
    // scene change still goes ahead.
    const Ref<AnimBasic> started = data.clickGo ? Anim::PlayWithSound(data.clickGo, clipName) : nullptr;
    return started ? started->Length() : 0.01f;
}

}  // namespace

void MainSceneManager::Describe(Type<MainSceneManager>& type) {
    using Self = MainSceneManager;
    // The quoted names are independent of the C++ ones, and some carry a leading underscore.
    // Renaming a member does not change the name it is registered under.
    type.Field("DrawingScene", &Self::DrawingScene)
        .Field("TouchBlocker", &Self::TouchBlocker)
        .Field("SceneObjectsForDisable", &Self::SceneObjectsForDisable)
        .Field("_galleryRenderController", &Self::galleryRenderController)
        .Field("_ostrelGalleryController", &Self::ostrelGalleryController)
        .Field("_contourAnalyzingSettings", &Self::contourAnalyzingSettings)
        .Field("_chooseScene", &Self::chooseScene)
        .Field("_drawingSceneController", &Self::drawingSceneController)
        .Field("_offUi", &Self::offUi)
        .Field("_offUiX", &Self::offUiX)
        .Field("_offUi16By9", &Self::offUi16By9)
        .Field("_disabledSceneObjectsForChooseScene", &Self::disabledSceneObjectsForChooseScene)
        .Field("_nextAndPrevBtn", &Self::nextAndPrevBtn)
        .Field("_drawingSceneUi", &Self::drawingSceneUi)
        .Field("touch", &Self::touch)
        .Field("uiViewCaller", &Self::uiViewCaller)
        .Field("fireworkCharactersDrawingZoneMaterial", &Self::fireworkCharactersDrawingZoneMaterial)
        .Field("pencil", &Self::pencil)
        .Method("GoToMainScene", &Self::GoToMainScene);
}

void MainSceneManager::WhenCreated() {
    Logger().Info(RemoteConfig::GetString(AnalyticsKey("test", "json", "duck")));
    AppState::Instance()->SetUIViewMode({});
    // Both are set together, and only while `Instance` is empty, so a second manager does not
    // displace the first.
    if (!Instance) IGalleryOwner::Current = Instance = this;

    ScenarioStagesEnd::ScenarioEnd.Subscribe(this, [this](auto&&...) { OnEndScenario(); });
    // The handle is kept so that `FadeMainInTimeSound` can stop the reminder once a character is
    // chosen.
    soundMainInTime = StartRoutine(RemindToChoose());
    StartRoutine(StartPopUps());
}

void MainSceneManager::WhenStarted() {
    LockCarousel(false);
    Audio::SetSoundVolume(1);
    // Clears the one flag and keeps any others set since `WhenCreated` emptied the mode.
    AppState::Instance()->SetUIViewMode(AppState::Instance()->UIViewMode() & ~VornAppUIViewMode::InfoView);
    if (AudioManager::instance) AudioManager::instance->ChangeScene(AudioManager::GalleryPart);
    InputMT::switchingCondition = SwitchingCondition::Always;
    Input::SetMultiTouchEnabled(true);
    StageDraw::OnLevelWasLoaded();
    ShowMarketingTouch();
}

void MainSceneManager::ShowMarketingTouch() {
    const MarketingOption option = MarketingSettings::Instance()->Option;
    if (option == MarketingOption::None) return;
    touch->SetActive(true);
    TouchEffect::SetTouch();
    if (option == MarketingOption::TouchAndPencil) TouchEffect::TouchAndPencil = true;
}

Routine MainSceneManager::StartPopUps() {
    UIViewAppData::Instance();
    co_await Seconds(SecondsBeforePopUps);
    uiViewCaller->SetEnabled(true);
}

// Only the folder's existence counts, not what is in it.
bool MainSceneManager::IsAnythingSaved() {
    return Files::FolderExists(Application::DataFolder() / ContourDrawable::SavePath_Final);
}

void MainSceneManager::RefreshVoices() {
    if (const auto voices = AudioBundle::Instance()) voices->UpdateBundle();
}

// Null when there is no voice bundle, so callers test the clip before they play it.
Ref<AudioClip> MainSceneManager::Voice(std::string_view name) {
    const auto voices = AudioBundle::Instance();
    return voices ? voices->GetAudioClip(name) : nullptr;
}

Routine MainSceneManager::RemindToChoose() {
    co_await Seconds(1);
    RefreshVoices();
    // With nothing saved yet the routine ends here, and the reminder is not heard during this
    // visit. Otherwise the first attempt comes 5 s after the start, 1 and then 4.
    if (!IsAnythingSaved()) co_return;
    co_await Seconds(4);
    RefreshVoices();

    // The counter is static, so loading the scene again does not reset it. It rises only when a
    // clip is really played.
    while (countOfMainInTimePlayed < MaxVoiceRepeats) {
        const Ref<AudioClip> clip = Voice(PrefsNames::MainInTime);
        Group& group = AudioController::GetGroup(PrefsNames::MainInTimeGroup);
        // An earlier choice may have faded this group to silence, so the volume is restored before
        // playing.
        group.SetVolume(1);
        // While the gallery is hidden the turn is skipped without being counted.
        if (clip && SceneObjectsForDisable.at(0)->ActiveSelf()) {
            group.Play(clip);
            ++countOfMainInTimePlayed;
        }
        // The pause runs from the start of the clip: a 3 s clip puts the next attempt 23 s later,
        // and a missing clip 20 s later.
        co_await Seconds((clip ? clip->Length() : 0) + SecondsBetweenReminders);
    }
}

void MainSceneManager::FadeMainInTimeSound() {
    // The routine is stopped before the fade; otherwise it could wake, raise the volume again and
    // start another clip.
    soundMainInTime.Stop();
    AudioController::GetGroup(PrefsNames::MainInTimeGroup).Fade(1, 0);
}

void MainSceneManager::StartAnimOnClickedCharacter(const Ref<SceneObject>& character) {
    if (!character) return;
    // Counting comes before the check for a click animation, so a character without one is still
    // counted and named, though nothing opens.
    CountOpening(*character);
    const auto data = character->GetComponent<MainScenCharacterItemData>();
    if (!data->clickAnimation) return;

    RefreshVoices();
    FadeMainInTimeSound();
    if (const auto slot = character->GetComponentInParent<LidorGalleryItem>()) slot->StopCurrentRoutine();

    IsCharacterSelected = true;
    SetCurrentCharacterIndexWithoutCrossPromo();
    LockCarousel(true);
    // The blocker stays on through the click animation and the fade, until `CheckOnTheDrawing`
    // lifts it, so that no second tap interferes.
    BlockTouches();
    // Must be set before `StartNextScene`, which reads the character's data through it.
    CurrentCharacter = character;
    StartNextScene(PlayClickAnimation(*data));
}

void MainSceneManager::CountOpening(const SceneObject& character) {
    // The last word names the character: "Item Blue Cat" gives "Cat", and a name without spaces is
    // used whole. Characters that share a last word share a count.
    CharacterName = Strings::Split(character.Name(), ' ').back();
    const std::string key = CharacterName + PrefsNames::DrawingCountSuffix;
    EnginePrefs::SetInt(key, WrappingAdd(EnginePrefs::GetInt(key), 1));
}

// Saves the gallery position as if the promos were not there: item 7 in focus with 2 promos
// counted up to it is stored as 5.
void MainSceneManager::SetCurrentCharacterIndexWithoutCrossPromo() {
    const int focused = ostrelGalleryController->ZeroItem()->ItemIndex();
    const int promos = ostrelGalleryController->CountPromosUpTo(focused);
    Logger().Info("GGGG: offset for set current character{0}", promos);
    EnginePrefs::SetInt(PrefsNames::GALLERY_LAST_POSITION, focused - promos);
}

void MainSceneManager::StartNextScene(float animTime) {
    const MainScenCharacterItemData& data = CurrentCharacterData();
    clickedSceneObjectHisDrawScenario = data.drawScenario;
    TimeLinePlayZone = data.PlayZoneForTimeLine;
    currentPlayableDirector = data.timeLine;
    // A character with a timeline gets no play scenario. `StartShow` looks at the scenario first,
    // so filling in both would keep the timeline from playing.
    if (!data.timeLine) {
        // An aspect of 4:3 (1.33) takes the tablet scenario and 16:9 (1.78) the ordinary one,
        // which also serves when the character has no tablet scenario.
        const bool forTablet = data.playScenarioiPad && Camera::Main()->Aspect() < TabletAspect;
        clickedSceneObjectHisPlayScenario = forTablet ? data.playScenarioiPad : data.playScenario;
    }
    clickedSceneObjectPackIndex = CurrentCharacter->GetComponent<LidorItemController>()->packIndex;
    Color = data.ColorForMaterials;
    colorG = data.ColorGForDrawingZone;
    StartRoutine(StartFading(animTime));
}

Routine MainSceneManager::StartFading(float animTime) {
    Fading::BeginFade(Fading::Cover, 1, Color);
    // The cover starts at once, while the click animation is still playing. With an animation of 2
    // s the switch comes at 2.8 s and the uncovering at 2.9 s.
    co_await Seconds(animTime + 0.8f);
    // Only a timer is started here. The switch on the next line is made first, and the picture is
    // uncovered 0.1 s later.
    After(0.1f, [this] { Fading::BeginFade(Fading::Uncover, 1, Color); });
    CheckOnTheDrawing();
}

// The step runs after this call has returned, so it is moved into the routine and must not capture
// the caller's locals by reference.
void MainSceneManager::After(float seconds, Action step) {
    StartRoutine(RoutineHelper::WaitThenCallback(seconds, std::move(step)));
}

void MainSceneManager::CheckOnTheDrawing() {
    AudioController::GetGroup(Audio::GroupNameSound).StopAll();
    for (const Ref<CorvinGalleryItem>& slot : ostrelGalleryController->ItemList()) slot->StopAllRoutines();
    TouchBlocker->SetEnabled(false);
    DisableSceneObjects();
    Logger().Info(CurrentCharacter->Name());

    // A character without a path, or whose folder does not exist yet, goes straight to drawing. An
    // existing folder leads to the choose screen.
    if (const auto painting = DirName(); painting && Files::FolderExists(*painting)) {
        StartChoose();
    } else {
        StartDrawing();
    }
}

void MainSceneManager::DisableSceneObjects() {
    ostrelGalleryController->SetEnabled(false);
    // Pointers let one loop walk both lists without copying them. Empty entries are skipped.
    for (const auto* objects : {&galleryRenderController->newBacks, &SceneObjectsForDisable}) {
        for (const Ref<SceneObject>& object : *objects) {
            if (object) object->SetActive(false);
        }
    }
}

std::optional<Path> MainSceneManager::DirName() const { return DrawUtilities::DrawPath(*CurrentCharacter); }

void MainSceneManager::StartChoose() {
    IsChooseScene = true;
    chooseScene->SetActive(true);
}

void MainSceneManager::GoToMainScene() {
    // `BeginFade` returns the delay to wait, so the scene is loaded only after that time has
    // passed.
    After(Fading::BeginFade(Fading::Cover, LeaveSeconds, Color), [] { Scenes::Load(MainSceneIndex); });
}

}  // namespace Tavo::Plimsy
