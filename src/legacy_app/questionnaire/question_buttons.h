#pragma once

#include "app_flow/common/toolkit.h"
#include "app_flow/questionnaire/user_preference.h"
#include "engine/render/material.h"
#include "interaction/controls/legacy_ui_button.h"

namespace Tavo::Plimsy {

/// A parent's answers, or the one that a button stands for.
struct UserPreferenceProperties {
    UserPreference::Age Age = UserPreference::Age::None;
    UserPreference::Gender Gender = UserPreference::Gender::None;
    UserPreference::DominantHand DominantHand = UserPreference::DominantHand::None;
    UserPreference::InterestingThemes InterestingThemes = UserPreference::InterestingThemes::None;
};

/// The button of one answer.
class InteractionButton : public Legacy::UIButton {
public:
    /// The answer, and the object that marks it as chosen.
    struct QuestionInteractionEventArgs : UserPreferenceProperties {
        Ref<SceneObject> ActiveInteraction;
    };

    static void Describe(Type<InteractionButton>& type);

    /// Raised as the wobble starts.
    Event<const QuestionInteractionEventArgs&> InteractiveReaction;

private:
    void WhenCreated() override;

    Ref<SceneObject> selectedObject;
    UserPreference::Age age = UserPreference::Age::None;
    UserPreference::Gender gender = UserPreference::Gender::None;
    UserPreference::DominantHand hand = UserPreference::DominantHand::None;
    UserPreference::InterestingThemes interestingThemes = UserPreference::InterestingThemes::None;
};

/// The next button of a multiple-choice question, which looks passive while nothing is chosen.
class NextQuestionButton : public Legacy::UIButton {
public:
    static void Describe(Type<NextQuestionButton>& type);

    void ChangeMaterial(bool isActive);

private:
    Ref<Material> activeMaterial;
    Ref<Material> passiveMaterial;
};

}  // namespace Tavo::Plimsy
