#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/timeline_player.h"
#include "engine/ui/rich_text.h"
#include "legacy_app/preview/scene_object_to_animation.h"

namespace Tavo::Plimsy {

/// What the two earlier preview scenes share. The characters are the children of one object; the entries of each are
/// the animations of all its scenarios, and then its dances. No button works while something plays.
class BaseAnimationSceneController : public Component {
public:
    static void Describe(Type<BaseAnimationSceneController>& type);

    void NextCharacter() { StepCharacter(1); }
    void PreviousCharacter() { StepCharacter(-1); }
    void NextAnimation() { StepAnimation(1); }
    void PreviousAnimation() { StepAnimation(-1); }
    void PlayAnimation();

protected:
    /// A scenario or a timeline; with neither, nothing plays.
    struct Dance {
        std::string name;
        Ref<ScenarioPlayer> scenario{};
        Ref<TimelinePlayer> timeline{};
        /// A scenario's is known once it has been played.
        std::optional<float> seconds{};
    };

    /// The animations that are listed before those of the scenarios.
    virtual std::vector<SceneObjectToAnimation> OwnAnimations() const { return {}; }
    /// At least one.
    virtual std::vector<Dance> FindDances() const = 0;
    virtual DrawAnimationType PlayerOf(const SceneObjectToAnimation&) const { return DrawAnimationType::Animation; }
    virtual std::string UnmeasuredDuration() const = 0;
    virtual void WhenAnimationShown(const SceneObjectToAnimation&) const {}

    SceneObject& Character() const { return perses->Child(currentCharacter).sceneObject(); }
    /// The character's scenario of that lower-case name, written in any case.
    Ref<ScenarioPlayer> FindScenario(std::string_view name) const;
    const std::vector<SceneObjectToAnimation>& Animations() const { return animations; }

private:
    void WhenStarted() override;

    int EntryCount() const { return static_cast<int>(animations.size() + dances.size()); }
    /// Null at a single animation.
    Dance* CurrentDance();
    void StepCharacter(int step);
    void StepAnimation(int step);
    void ShowCharacter();
    void ShowEntry();
    void SetPlaying(bool value);
    Routine Play();
    static Routine PlayDance(Dance* dance);

    Ref<Transform> perses;
    Ref<SceneObject> buttonOn;
    Ref<SceneObject> buttonPlay;
    Ref<RichText> animName;
    Ref<RichText> animNum;
    Ref<RichText> animDur;

    int currentCharacter = 0;
    int currentEntry = 0;
    bool isPlaying = false;
    std::vector<SceneObjectToAnimation> animations;
    std::vector<Dance> dances;
};

/// The first preview: it also lists the gallery's idle clip, and its one dance is "scenario_play" or else a timeline.
class AnimationSceneController : public BaseAnimationSceneController {
    std::vector<SceneObjectToAnimation> OwnAnimations() const override;
    std::vector<Dance> FindDances() const override;
    DrawAnimationType PlayerOf(const SceneObjectToAnimation& animation) const override;
    std::string UnmeasuredDuration() const override { return "0"; }
    void WhenAnimationShown(const SceneObjectToAnimation& animation) const override;
};

/// The second preview, whose dances are the scenarios "act" and "play".
class AnimationSceneController_new : public BaseAnimationSceneController {
    std::vector<Dance> FindDances() const override;
    std::string UnmeasuredDuration() const override { return "Need to Calculate"; }
};

}  // namespace Tavo::Plimsy
