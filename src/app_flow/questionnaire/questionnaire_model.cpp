/*
 * Connects the questionnaire's static data and analytics with the stored flag that says it was
 * completed.
 */
#include "app_flow/questionnaire/questionnaire_model.h"

#include "app_flow/keys/prefs_names.h"
#include "services/prefs/local_prefs.h"

namespace Tavo::Plimsy {

QuestionnaireModel::QuestionnaireModel(Ref<IStaticDataManager> staticData, Ref<IAnalyticsManager> analyticsManager)
    : data(staticData->Get<QuestionnaireDataHolder>()),
      analytics(analyticsManager->GetGameAnalytics<QuestionnaireAnalytics>()) {}

// A missing flag reads as 0, so the menu can be shown until SetQuestionnaireFinish has stored 1.
bool QuestionnaireModel::CanShowMenu() const { return LocalPrefs::GetInt(PrefsNames::QuestionnaireFinish, 0) == 0; }

void QuestionnaireModel::SetQuestionnaireFinish() { LocalPrefs::SetInt(PrefsNames::QuestionnaireFinish, 1); }

}  // namespace Tavo::Plimsy
