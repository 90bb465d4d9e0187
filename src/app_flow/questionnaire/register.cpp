/*
 * Makes the questionnaire's window, data holder, animation scenario and slides known to the type
 * registry. BaseSlideView is left out, being abstract, and so is QuestionsViewService, which the
 * window creates itself.
 */
#include "app_flow/questionnaire/register.h"

#include "app_flow/questionnaire/question_views.h"
#include "app_flow/questionnaire/questionnaire_data.h"
#include "app_flow/questionnaire/questionnaire_window.h"
#include "app_flow/questionnaire/questions_view_service.h"
#include "interaction/controls/ui_toggle.h"

namespace Tavo::Plimsy {

void RegisterQuestionnaire() {
    RegisterTypes<QuestionnaireDataHolder, QuestionnaireWindow, QuestionnaireAnimationScenario>();
    RegisterTypes<StartSlideView, EndSlideView>();
    RegisterTypes<GenderQuestionView, AgeQuestionView, HandQuestionView, ThemeQuestionView>();
}

}  // namespace Tavo::Plimsy
