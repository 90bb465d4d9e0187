/*
 * Turns presses on the answer toggles into recorded answers. StartReaction switches the pressed
 * toggle and turns the others off; EndReaction records the answer, turns the others on again and
 * then calls AnswerClicked. Places in the toggle list match those in `buttons`, which is how
 * ButtonSelected finds the answer.
 */
#include "app_flow/questionnaire/question_views.h"

#include "app_flow/questionnaire/questionnaire_model.h"
#include "interaction/controls/ui_toggle.h"

namespace Tavo::Plimsy {

void BaseQuestionView::SubscribeButtons() {
    const std::vector<Ref<UIToggle>> toggles = BaseQuestionButtons();
    for (size_t i = 0; i < toggles.size(); ++i) {
        toggles[i]->OnStartReaction.Subscribe(this, [this, toggle = toggles[i]] { StartReaction(*toggle); });
        toggles[i]->OnEndReaction.Subscribe(this, [this, i] { EndReaction(i); });
        toggles[i]->SetEnabled(true);
    }
}

void BaseQuestionView::UnsubscribeButtons() {
    // Reset so that a reaction cut off here is not taken for a running one after the buttons are
    // subscribed again.
    isReactionStarted = false;
    for (const Ref<UIToggle>& toggle : BaseQuestionButtons()) {
        toggle->OnStartReaction.Clear();
        toggle->OnEndReaction.Clear();
        toggle->SetEnabled(false);
    }
}

void BaseQuestionView::StartReaction(UIToggle& pressed) {
    isReactionStarted = true;
    EnableOthers(pressed, false);
    if (AvailableMultiChoice()) return pressed.ChangeState(!pressed.IsActive());

    // The old choice goes off before the new one goes on, so pressing the chosen toggle again
    // leaves it active; the other order would switch it off.
    if (selectedQuestionButton) selectedQuestionButton->SetInActiveState();
    selectedQuestionButton = pressed;
    pressed.SetActiveState();
}

void BaseQuestionView::EndReaction(size_t button) {
    // Reads and clears the flag in one step, so an end without a start, or a second end, records
    // nothing.
    if (!std::exchange(isReactionStarted, false)) return;
    ButtonSelected(button);
    EnableOthers(*BaseQuestionButtons().at(button), true);
    AnswerClicked();
}

void BaseQuestionView::EnableOthers(const UIToggle& pressed, bool enable) {
    for (const Ref<UIToggle>& toggle : BaseQuestionButtons()) {
        if (toggle != &pressed) toggle->SetEnabled(enable);
    }
}

void GenderQuestionView::ButtonSelected(size_t button) {
    Model->AnalyticsData.Gender = buttons.at(button).Answer;
    SetAllowsChanging(true);
}

void AgeQuestionView::ButtonSelected(size_t button) {
    Model->AnalyticsData.Age = buttons.at(button).Answer;
    SetAllowsChanging(true);
}

void HandQuestionView::ButtonSelected(size_t button) {
    Model->AnalyticsData.DominantHand = buttons.at(button).Answer;
    SetAllowsChanging(true);
}

void ThemeQuestionView::ButtonSelected(size_t) {
    // Rebuilt from all toggles, as the press may have switched a theme off. Two active themes are
    // joined by the or; with none active the result stays None and changing is not allowed.
    auto chosen = UserPreference::InterestingThemes::None;
    for (const QuestionButtonByTheme& theme : buttons) {
        if (theme.Button->IsActive()) chosen = chosen | theme.Answer;
    }
    Model->AnalyticsData.InterestingThemes = chosen;
    SetAllowsChanging(chosen != UserPreference::InterestingThemes::None);
}

}  // namespace Tavo::Plimsy
