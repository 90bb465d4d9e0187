/*
 * Steps through one character's animations at a time and plays them. The controller hides every
 * character and calls Show on the chosen one, which gathers its entries and from then on writes to
 * the controller's labels and buttons. Entries count from 0, and a dance comes after the last
 * single animation. While something plays, ButtonOn replaces ButtonPlay until a timer or a polled
 * condition ends. Show must come before a character's other calls, since it sets the controller
 * that they use.
 */
#include "legacy_app/preview/animation_scene_logic_controller.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/platform/engine_prefs.h"
#include "foundation/threading/routine_helper.h"

namespace Tavo::Plimsy {
namespace {

// Polls once a frame and calls back when the predicate first fails, even on the first check. Both
// parameters are taken by value because the coroutine outlives the call and must own them.
Routine WaitWhile(std::function<bool()> predicate, Action callback) {
    while (predicate()) co_await NextFrame();
    if (callback) callback();
}

}  // namespace

void CharacterAnimationData::Describe(Type<CharacterAnimationData>& type) {
    type.Field("danceAnimationType", &CharacterAnimationData::danceAnimationType)
        .Field("drawAnimationType", &CharacterAnimationData::drawAnimationType)
        .Field("animator", &CharacterAnimationData::animator)
        .Field("animation", &CharacterAnimationData::animation)
        .Field("playableDirector", &CharacterAnimationData::playableDirector)
        .Field("scenarioPlay", &CharacterAnimationData::scenarioPlay)
        .Field("wholeCharacter", &CharacterAnimationData::wholeCharacter)
        .Field("scenarioDraw", &CharacterAnimationData::scenarioDraw);
}

// The kind and its player must match: Playable with only scenarioPlay set counts as no dance, and
// EntryCount then adds nothing for it.
bool CharacterAnimationData::IsDanceExist() const {
    return (danceAnimationType == DanceAnimationType::Playable && playableDirector) ||
           (danceAnimationType == DanceAnimationType::Scenario && scenarioPlay);
}

void CharacterAnimationData::Show(Ref<AnimationSceneLogicController> showing) {
    controller = std::move(showing);
    // From -1, NextAnimation lands on entry 0 and writes its labels.
    currentAnimationNumber = -1;
    // Showing a character again doesn't double the list, as names already in it are skipped.
    CollectAnimations(*scenarioDraw, animationsToObjects);
    NextAnimation();
    wholeCharacter->SetActive(true);
}

void CharacterAnimationData::NextAnimation() {
    // With three animations and a dance, 3 goes on to 4 % 4 = 0. The floor of 1 prevents a
    // division by zero when there are no entries.
    currentAnimationNumber = (currentAnimationNumber + 1) % std::max(EntryCount(), 1);
    ShowEntry();
}

void CharacterAnimationData::PreviousAnimation() {
    currentAnimationNumber = std::max(currentAnimationNumber - 1, 0);
    ShowEntry();
}

void CharacterAnimationData::ShowEntry() const {
    if (EntryCount() == 0) return;
    controller->AnimationNumber->SetText(Format("{0}/{1}", currentAnimationNumber + 1, EntryCount()));
    // The dance's index equals SingleCount(), one past the list, so at() would throw for it. With
    // three animations it is index 3, numbered "4/4".
    if (!IsAtDance()) {
        const SceneObjectToAnimation& entry = animationsToObjects.at(currentAnimationNumber);
        controller->AnimationName->SetText(wholeCharacter->Name() + "\n" + entry.AnimationName);
        controller->ShowDuration(entry.Length(drawAnimationType));
    } else if (danceAnimationType == DanceAnimationType::Playable) {
        // A timeline knows its length in advance; a scenario's is measured by PlayDance.
        controller->ShowDuration(playableDirector->Duration());
    }
}

void CharacterAnimationData::PlayAnimation() const {
    if (EntryCount() == 0) return;
    if (IsAtDance()) return PlayDance();
    const SceneObjectToAnimation& entry = animationsToObjects.at(currentAnimationNumber);
    entry.Play(drawAnimationType);
    controller->SetPlayingStateForTime(entry.Length(drawAnimationType), true);
}

void CharacterAnimationData::PlayDance() const {
    if (danceAnimationType == DanceAnimationType::Playable) {
        playableDirector->Play();
        return controller->SetPlayingStateForTime(playableDirector->Duration(), true);
    }
    const Ref<SceneObject> copy = StartCopyOf(*scenarioPlay);
    controller->SetPlayingState(true);
    // A copy whose character has been hidden would never end.
    const auto isPlaying = [copy] { return copy && copy->ActiveInHierarchy(); };
    controller->WaitWhileThanCallback(isPlaying, [copy, shown = controller, start = Time::Now()] {
        // A copy that still exists was hidden before its end, so it is removed and no length is
        // shown. One that is gone has finished, and the time since the start is its length.
        copy ? Destroy(copy) : shown->ShowDuration(Time::Now() - start);
        shown->SetPlayingState(false);
    });
}

void AnimationSceneLogicController::Describe(Type<AnimationSceneLogicController>& type) {
    using Self = AnimationSceneLogicController;
    type.Field("charactersData", &Self::charactersData)
        .Field("ButtonOn", &Self::ButtonOn)
        .Field("ButtonPlay", &Self::ButtonPlay)
        .Field("AnimationName", &Self::AnimationName)
        .Field("AnimationNumber", &Self::AnimationNumber)
        .Field("AnimationDuration", &Self::AnimationDuration)
        .Method("NextCharacter", &Self::NextCharacter)
        .Method("PreviousCharacter", &Self::PreviousCharacter)
        .Method("NextAnimation", &Self::NextAnimation)
        .Method("PreviousAnimation", &Self::PreviousAnimation)
        .Method("PlayAnimation", &Self::PlayAnimation);
}

void AnimationSceneLogicController::WhenStarted() {
    // A negative saved number becomes 0, since ChooseCharacterWithNumber would ignore it and show
    // nobody.
    ChooseCharacterWithNumber(std::max(EnginePrefs::GetInt(CurrentCharacterKey), 0));
}

void AnimationSceneLogicController::ChooseCharacterWithNumber(int number) {
    if (number < 0 || charactersData.empty()) return;
    // A number saved where there were more characters still fits: 5 among 4 gives 1. Going back
    // from 0 passes -1, which the check above ignores.
    current = static_cast<size_t>(number) % charactersData.size();
    EnginePrefs::SetInt(CurrentCharacterKey, static_cast<int>(current));
    for (const CharacterAnimationData& character : charactersData) character.Hide();
    Current().Show(this);
}

void AnimationSceneLogicController::NextCharacter() { ChooseCharacterWithNumber(static_cast<int>(current) + 1); }

void AnimationSceneLogicController::PreviousCharacter() { ChooseCharacterWithNumber(static_cast<int>(current) - 1); }

void AnimationSceneLogicController::SetPlayingState(bool isPlaying) {
    ButtonOn->SetActive(isPlaying);
    ButtonPlay->SetActive(!isPlaying);
}

void AnimationSceneLogicController::SetPlayingStateForTime(float time, bool isPlaying) {
    SetPlayingState(isPlaying);
    WaitThanCallback(time, [this, isPlaying] { SetPlayingState(!isPlaying); });
}

void AnimationSceneLogicController::WaitThanCallback(float time, Action callback) {
    StartRoutine(RoutineHelper::WaitThenCallback(time, std::move(callback)));
}

void AnimationSceneLogicController::WaitWhileThanCallback(std::function<bool()> predicate, Action callback) {
    StartRoutine(WaitWhile(std::move(predicate), std::move(callback)));
}

void AnimationSceneLogicController::ShowDuration(float seconds) {
    AnimationDuration->SetText(Format("Animation Duration: {0}", seconds));
}

}  // namespace Tavo::Plimsy
