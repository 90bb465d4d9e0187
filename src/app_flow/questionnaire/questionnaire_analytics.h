/*
 * Holds the answers of the questionnaire and the keys of its events, and declares how the answers
 * become one survey event.
 */
#pragma once

#include "app_flow/analytics/analytics_manager.h"
#include "app_flow/analytics/composed_event.h"
#include "app_flow/common/toolkit.h"
#include "app_flow/questionnaire/user_preference.h"
#include "services/keys/analytics_key.h"

namespace Tavo::Plimsy {

/// A parent's answers.
struct QuestionnaireAnalyticsData {
    // Each answer starts as None and keeps it while its question is unanswered; SurveyEvent then
    // reports None by name like another value.
    UserPreference::Gender Gender = UserPreference::Gender::None;
    UserPreference::Age Age = UserPreference::Age::None;
    UserPreference::DominantHand DominantHand = UserPreference::DominantHand::None;
    UserPreference::InterestingThemes InterestingThemes = UserPreference::InterestingThemes::None;
};

/// The questionnaire's events.
class QuestionnaireAnalytics : public IGameAnalytics {
public:
    // The four answers become parameters of a single event under keySurvey, and are only read
    // here.
    ComposedEvent SurveyEvent(const QuestionnaireAnalyticsData& answers) const;

    const AppAnalyticsKey keySurvey{"pu", "survey"};
    const AppAnalyticsKey keyOpenSurvey{"pu", "openSurvey"};
    const AppAnalyticsKey keyGender{"pu", "gender"};
    const AppAnalyticsKey keyAge{"pu", "age"};
    const AppAnalyticsKey keyDominantHand{"pu", "dominantHand"};
    const AppAnalyticsKey keyInterestingThemes{"pu", "interestingThemes"};
    const AppAnalyticsKey keyCloseSurvey{"pu", "closeSurvey"};
};

}  // namespace Tavo::Plimsy
