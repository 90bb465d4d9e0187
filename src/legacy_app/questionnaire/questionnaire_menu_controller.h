#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "legacy_app/questionnaire/question_controller.h"

namespace Tavo::Plimsy {

/// Moves between the questionnaire's panels by their animators. A panel's clip for leaving must deactivate it.
class QuestionnaireMenuController : public Component {
public:
    // Going on, for the panel that is left and the one that is entered; then the same going back.
    static constexpr const char* TriggerBack = "Back";
    static constexpr const char* TriggerNext = "Next";
    static constexpr const char* TriggerNextReverse = "Next-1";
    static constexpr const char* TriggerBackReverse = "Back-1";

    static void Describe(Type<QuestionnaireMenuController>& type);

    void Next() { MoveTo(currentQuestion + 1, TriggerBack, TriggerNext); }
    void Back() { MoveTo(currentQuestion - 1, TriggerNextReverse, TriggerBackReverse); }
    int CurrentQuestion() const { return currentQuestion; }

private:
    void WhenCreated() override;
    void MoveTo(int index, const char* leaveTrigger, const char* enterTrigger);

    std::vector<Ref<QuestionController>> questions;
    int currentQuestion = 0;
};

/// The last panel: a bar fills up, the answers are stored, and the finish button presses itself.
class FinalQuestion : public Component {
public:
    static constexpr float TimeForLoading = 5;

    static void Describe(Type<FinalQuestion>& type);
    static void SaveUserPreference();

private:
    void WhenEnabled() override;
    Routine Load();

    Ref<Image> LoadingProgress;
    Ref<RichText> LoadingPercentage;
    Ref<Legacy::UIButton> FinishFunctional;
};

}  // namespace Tavo::Plimsy
