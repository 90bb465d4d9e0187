#pragma once

#include <vector>

#include "app_flow/questionnaire/slide_views.h"
#include "app_flow/questionnaire/user_preference.h"

namespace Tavo::ToolKit {
class UIToggle;
}

namespace Tavo::Plimsy {

/// The toggle of one answer.
struct BaseQuestionButton {
    Ref<UIToggle> Button;
};

/// The same with the answer that it stands for.
template <class TAnswer>
struct QuestionButton : BaseQuestionButton {
    static void Describe(Type<QuestionButton>& type) {
        type.Field("Button", &QuestionButton::Button).Field("Answer", &QuestionButton::Answer);
    }

    TAnswer Answer = TAnswer::None;
};

using QuestionButtonByGender = QuestionButton<UserPreference::Gender>;
using QuestionButtonByAge = QuestionButton<UserPreference::Age>;
using QuestionButtonByHand = QuestionButton<UserPreference::DominantHand>;
using QuestionButtonByTheme = QuestionButton<UserPreference::InterestingThemes>;

/// Base of the slides that ask something. A toggle switches when its wobble starts, and its answer counts when the
/// wobble ends; in between the other toggles are off.
class BaseQuestionView : public BaseSlideView {
public:
    bool IsPaginationActive() const override { return true; }
    bool AllowsChanging() const override { return allowsChanging; }
    void SetAllowsChanging(bool value) override { allowsChanging = value; }

    void SubscribeButtons() override;
    void UnsubscribeButtons() override;

protected:
    virtual std::vector<Ref<UIToggle>> BaseQuestionButtons() const = 0;
    /// Records the answer at that place of the list.
    virtual void ButtonSelected(size_t button) = 0;

private:
    void StartReaction(UIToggle& pressed);
    void EndReaction(size_t button);
    void EnableOthers(const UIToggle& pressed, bool enable);

    Ref<UIToggle> selectedQuestionButton;
    bool isReactionStarted = false;
    bool allowsChanging = false;
};

/// A question whose answers are of one enumeration.
template <class TButton>
class QuestionView : public BaseQuestionView {
public:
    static void Describe(Type<QuestionView>& type) { type.Field("buttons", &QuestionView::buttons); }

protected:
    std::vector<Ref<UIToggle>> BaseQuestionButtons() const override {
        std::vector<Ref<UIToggle>> toggles;
        for (const TButton& button : buttons) toggles.push_back(button.Button);
        return toggles;
    }

    std::vector<TButton> buttons;
};

/// Asks for the child's gender.
class GenderQuestionView : public QuestionView<QuestionButtonByGender> {
    void ButtonSelected(size_t button) override;
};

/// Asks for the child's age.
class AgeQuestionView : public QuestionView<QuestionButtonByAge> {
    void ButtonSelected(size_t button) override;
};

/// Asks which hand the child draws with.
class HandQuestionView : public QuestionView<QuestionButtonByHand> {
    void ButtonSelected(size_t button) override;
};

/// Asks what the child likes; any number of themes can be on.
class ThemeQuestionView : public QuestionView<QuestionButtonByTheme> {
public:
    bool AvailableMultiChoice() const override { return true; }

private:
    void ButtonSelected(size_t button) override;
};

}  // namespace Tavo::Plimsy
