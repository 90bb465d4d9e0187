/*
 * Runs a preview whose buttons step through characters and their entries and play the chosen
 * entry. ShowCharacter rebuilds two lists, animations and dances, and a single index,
 * currentEntry, runs over the first and on into the second. Subclasses supply the dances and may
 * add animations of their own. While Play runs, isPlaying turns the step and play requests away,
 * which keeps its pointers and references into the lists valid.
 */
#include "legacy_app/preview/animation_scene_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/platform/engine_prefs.h"
#include "legacy_app/gallery/item_data.h"
#include "scenario/focus_camera/super_cam2.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

void BaseAnimationSceneController::Describe(Type<BaseAnimationSceneController>& type) {
    using Self = BaseAnimationSceneController;
    type.Field("perses", &Self::perses)
        .Field("buttonOn", &Self::buttonOn)
        .Field("buttonPlay", &Self::buttonPlay)
        .Field("animName", &Self::animName)
        .Field("animNum", &Self::animNum)
        .Field("animDur", &Self::animDur)
        .Method("NextCharacter", &Self::NextCharacter)
        .Method("PreviousCharacter", &Self::PreviousCharacter)
        .Method("NextAnimation", &Self::NextAnimation)
        .Method("PreviousAnimation", &Self::PreviousAnimation)
        .Method("PlayAnimation", &Self::PlayAnimation);
}

void BaseAnimationSceneController::WhenStarted() {
    // The stored number may come from a scene with more characters.
    const int stored = EnginePrefs::GetInt(CurrentCharacterKey);
    currentCharacter = stored >= 0 && stored < perses->ChildCount() ? stored : 0;
    ShowCharacter();
}

void BaseAnimationSceneController::StepCharacter(int step) {
    if (isPlaying) return;
    // Has to precede the change of index, because Character() follows currentCharacter.
    Character().SetActive(false);
    // Adding the count keeps a step back from going negative: with 4 characters, 0 - 1 + 4 leaves
    // 3. It needs at least one character.
    currentCharacter = (currentCharacter + step + perses->ChildCount()) % perses->ChildCount();
    // WhenStarted reads this number back, so the preview reopens at the same character.
    EnginePrefs::SetInt(CurrentCharacterKey, currentCharacter);
    ShowCharacter();
}

void BaseAnimationSceneController::StepAnimation(int step) {
    // The test for no entries also protects the remainder below from a division by zero.
    if (isPlaying || EntryCount() == 0) return;
    currentEntry = (currentEntry + step + EntryCount()) % EntryCount();
    ShowEntry();
}

void BaseAnimationSceneController::ShowCharacter() {
    Character().SetActive(true);
    animations = OwnAnimations();
    for (const auto& player : Character().GetComponentsInChildren<ScenarioPlayer>(true))
        CollectAnimations(*player, animations);
    // Must follow the filling of animations, since AnimationSceneController looks for its timeline
    // from the first of them.
    dances = FindDances();
    currentEntry = 0;
    SuperCam2::instance()->Focuson({.time = 0.5f, .size = -1, .hpos = -1, .vpos = -1}, {Character()});
    ShowEntry();
}

// With 3 animations, entries 0 to 2 give null and entry 3 gives the first dance. An index past the
// last dance makes `at` throw.
BaseAnimationSceneController::Dance* BaseAnimationSceneController::CurrentDance() {
    return currentEntry < std::ssize(animations) ? nullptr : &dances.at(currentEntry - animations.size());
}

void BaseAnimationSceneController::ShowEntry() {
    // Numbers start at 0, so five entries run from 0/4 to 4/4.
    animNum->SetText(Format("{0}/{1}", currentEntry, EntryCount() - 1));
    std::string duration;
    if (const Dance* dance = CurrentDance()) {
        animName->SetText(dance->name);
        // A measured time lives in the dance's record, so it is lost when ShowCharacter rebuilds
        // the list, and the subclass's text appears again.
        duration = dance->seconds ? ToText(*dance->seconds) : UnmeasuredDuration();
    } else {
        const SceneObjectToAnimation& animation = animations[currentEntry];
        animName->SetText(animation.AnimationName);
        duration = ToText(animation.Length(PlayerOf(animation)));
        WhenAnimationShown(animation);
    }
    animDur->SetText("Animation Duraction: " + duration);
}

Ref<ScenarioPlayer> BaseAnimationSceneController::FindScenario(std::string_view name) const {
    for (const auto& player : Character().GetComponentsInChildren<ScenarioPlayer>(true)) {
        if (Strings::ToLower(player->Name()) == name) return player;
    }
    return nullptr;
}

void BaseAnimationSceneController::PlayAnimation() {
    if (!isPlaying) StartRoutine(Play());
}

// The two button objects are opposites: one is active while the other is not.
void BaseAnimationSceneController::SetPlaying(bool value) {
    isPlaying = value;
    buttonOn->SetActive(value);
    buttonPlay->SetActive(!value);
}

Routine BaseAnimationSceneController::Play() {
    // The lists do not change while something plays.
    if (Dance* dance = CurrentDance()) {
        SetPlaying(true);
        co_await PlayDance(dance);
        // Shows the entry again because a scenario's duration is known only now.
        ShowEntry();
    } else {
        const SceneObjectToAnimation& animation = animations[currentEntry];
        const float length = animation.Length(PlayerOf(animation));
        animation.Play(PlayerOf(animation));
        SetPlaying(true);
        co_await Seconds(length);
    }
    SetPlaying(false);
}

Routine BaseAnimationSceneController::PlayDance(Dance* dance) {
    if (dance->scenario) {
        const float start = Time::Now();
        // The scenario's end is recognised by its copy being gone or inactive. That is tested once
        // a frame, so the measured time can run over by about a frame.
        const Ref<SceneObject> copy = StartCopyOf(*dance->scenario);
        while (copy && copy->ActiveInHierarchy()) co_await EndOfFrame();
        Destroy(copy);
        dance->seconds = Time::Now() - start;
    } else if (dance->timeline) {
        dance->timeline->Play();
        co_await Seconds(dance->timeline->Duration());
    }
}

std::vector<SceneObjectToAnimation> AnimationSceneController::OwnAnimations() const {
    const auto data = Character().GetComponentInChildren<MainScenCharacterItemData>(true);
    if (!data || !data->randomAnimation) return {};
    return {{data->randomGo, data->randomAnimation->Name()}};
}

// A scenario called "scenario_play" comes first. Otherwise the search goes up from the first
// animation's object to a timeline, whose duration is known without playing it. If that fails too,
// an empty dance keeps the list at one entry.
std::vector<BaseAnimationSceneController::Dance> AnimationSceneController::FindDances() const {
    if (const auto scenario = FindScenario("scenario_play")) return {{.name = scenario->Name(), .scenario = scenario}};
    const Ref<SceneObject> first = Animations().empty() ? nullptr : Animations().front().SceneObject;
    const auto timeline = first ? first->GetComponentInParent<TimelinePlayer>(true) : nullptr;
    if (!timeline) return {Dance()};
    return {{.name = timeline->Name(), .timeline = timeline, .seconds = timeline->Duration()}};
}

// Objects here can be of either kind, so the presence of a ClipPlayer decides both how the length
// is read and how the animation is played.
DrawAnimationType AnimationSceneController::PlayerOf(const SceneObjectToAnimation& animation) const {
    return animation.SceneObject->GetComponent<ClipPlayer>() ? DrawAnimationType::Animation
                                                             : DrawAnimationType::Animator;
}

void AnimationSceneController::WhenAnimationShown(const SceneObjectToAnimation& animation) const {
    LogFactory::CreateFor<AnimationSceneController>().Info("{0}", animation.AnimationName);
}

std::vector<BaseAnimationSceneController::Dance> AnimationSceneController_new::FindDances() const {
    // The scenario may be null; the entry is listed all the same, and playing it ends at once with
    // no duration recorded.
    const Dance play{.name = "play", .scenario = FindScenario("play")};
    // After two animations, "wagon" has "play" as entry 2, while other characters have "act" as
    // entry 2 and "play" as entry 3.
    if (Character().Name() == "wagon") return {play};
    return {{.name = "act", .scenario = FindScenario("act")}, play};
}

}  // namespace Tavo::Plimsy
