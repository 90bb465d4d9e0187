/*
 * Registers the questionnaire's buttons, its controllers and its final question as engine types in
 * a single call, which `RegisterLegacyApp` makes during its own run.
 */
#include "legacy_app/questionnaire/register.h"

#include "engine/core/type.h"
#include "legacy_app/questionnaire/question_controller.h"
#include "legacy_app/questionnaire/questionnaire_menu_controller.h"

namespace Tavo::Plimsy {

void RegisterLegacyQuestionnaire() {
    RegisterTypes<InteractionButton, NextQuestionButton, QuestionController, QuestionnaireMenuController,
                  FinalQuestion>();
}

}  // namespace Tavo::Plimsy
