#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline_player.h"
#include "engine/ui/rich_text.h"
#include "legacy_app/preview/scene_object_to_animation.h"

namespace Tavo::Plimsy {

class AnimationSceneLogicController;

/// What plays a character's dance: a timeline, a scenario, or nothing.
enum class DanceAnimationType { Playable = 1, Scenario = 2, None = 3 };
TAVO_ENUM(DanceAnimationType, Playable, Scenario, None)

/// One character of the preview. Its entries are the animations of its drawing scenario, and then its dance.
class CharacterAnimationData {
public:
    static void Describe(Type<CharacterAnimationData>& type);

    bool IsDanceExist() const;
    /// Shows the character at its first entry.
    void Show(Ref<AnimationSceneLogicController> showing);
    void Hide() const { wholeCharacter->SetActive(false); }
    /// Wraps round, which going back does not.
    void NextAnimation();
    void PreviousAnimation();
    void PlayAnimation() const;

    DanceAnimationType danceAnimationType = DanceAnimationType::None;
    DrawAnimationType drawAnimationType = DrawAnimationType::Animator;
    Ref<Animator> animator;
    Ref<ClipPlayer> animation;
    Ref<TimelinePlayer> playableDirector;
    Ref<ScenarioPlayer> scenarioPlay;
    Ref<SceneObject> wholeCharacter;
    Ref<ScenarioPlayer> scenarioDraw;

private:
    int SingleCount() const { return static_cast<int>(animationsToObjects.size()); }
    int EntryCount() const { return SingleCount() + (IsDanceExist() ? 1 : 0); }
    bool IsAtDance() const { return IsDanceExist() && currentAnimationNumber == SingleCount(); }
    void ShowEntry() const;
    void PlayDance() const;

    std::vector<SceneObjectToAnimation> animationsToObjects;
    int currentAnimationNumber = -1;
    Ref<AnimationSceneLogicController> controller;
};

/// A developer's scene for looking at the characters' animations one by one.
class AnimationSceneLogicController : public Component {
public:
    static void Describe(Type<AnimationSceneLogicController>& type);

    /// Wraps round; a negative number does nothing.
    void ChooseCharacterWithNumber(int number);
    void NextCharacter();
    void PreviousCharacter();
    void NextAnimation() { Current().NextAnimation(); }
    void PreviousAnimation() { Current().PreviousAnimation(); }
    void PlayAnimation() { Current().PlayAnimation(); }

    void SetPlayingState(bool isPlaying);
    /// And the opposite afterwards.
    void SetPlayingStateForTime(float time, bool isPlaying);
    void WaitThanCallback(float time, Action callback);
    void WaitWhileThanCallback(std::function<bool()> predicate, Action callback);
    void ShowDuration(float seconds);

    Ref<RichText> AnimationName;
    Ref<RichText> AnimationNumber;
    Ref<RichText> AnimationDuration;

private:
    void WhenStarted() override;
    CharacterAnimationData& Current() { return charactersData.at(current); }

    std::vector<CharacterAnimationData> charactersData;
    /// Shown in place of the play button while something plays.
    Ref<SceneObject> ButtonOn;
    Ref<SceneObject> ButtonPlay;
    size_t current = 0;
};

}  // namespace Tavo::Plimsy
