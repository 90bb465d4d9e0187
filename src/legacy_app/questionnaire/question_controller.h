#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "legacy_app/questionnaire/question_buttons.h"

namespace Tavo::Plimsy {

/// One panel of the questionnaire. Its buttons work while its animator rests in a state tagged "Start".
class QuestionController : public Component {
public:
    /// Handed from panel to panel, so that they stay on screen while the panels slide.
    struct Navigation {
        Ref<Legacy::UIButton> back;
        Ref<Animator> pagination;
    };

    static constexpr const char* NextPagination = "Next";
    static constexpr const char* BackPagination = "Back";

    static void Describe(Type<QuestionController>& type);

    Navigation GetBackButtonAndPagination() const { return {back, pagination}; }
    /// Takes them in place of its own. A panel without a back button takes nothing.
    void SetBackButtonAndPagination(const Navigation& given);

    void NextOnSelected();
    void BackOnSelected();
    void FinishOnSelected() { FinishQuestionnaire(); }
    void InteractionOnStartReaction(const InteractionButton::QuestionInteractionEventArgs& args);
    void InteractionOnClick();
    void StartButtonReaction() { isButtonPressed = true; }
    void EndButtonReaction() { isButtonPressed = false; }
    void CheckNextButton();

    /// The answers given since the questionnaire was opened.
    static inline UserPreferenceProperties UserPreference;

    Event<> NextQuestion;
    Event<> BackQuestion;
    Event<> FinishQuestionnaire;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

    void CollectButtons();
    void ListenToReaction(Legacy::UIButton& button);
    void StopListening(Legacy::UIButton& button);
    void ToggleAnswer(const InteractionButton::QuestionInteractionEventArgs& args);
    void ChooseAnswer(const InteractionButton::QuestionInteractionEventArgs& args);
    bool IsAtRest() const { return animator->Current().tag == "Start"; }
    void MoveNavigationUnder(const Ref<Transform>& parent);
    Routine Settle();

    Ref<NextQuestionButton> next;
    Ref<Legacy::UIButton> finish;
    Ref<Legacy::UIButton> back;
    Ref<Animator> pagination;
    std::vector<Ref<InteractionButton>> interactions;
    bool isCanHaveMultipleAnswers = false;
    bool isNeedToDisableBackButton = true;

    Ref<Animator> animator;
    std::vector<Ref<Legacy::UIButton>> uiButtons;
    Ref<SceneObject> selectedInteractiveObject;
    int selectedCount = 0;
    bool isButtonPressed = false;
    /// A single choice has been made, and has moved on.
    bool isProcessing = false;
};

}  // namespace Tavo::Plimsy
