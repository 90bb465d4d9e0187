/*
 * Builds the survey event, turning each answer into the text of its enumeration name.
 */
#include "app_flow/questionnaire/questionnaire_analytics.h"

namespace Tavo::Plimsy {
namespace {

// One value can hold several themes, so the names of those it contains are joined, two of them as
// "first, second". If none was collected, the name of the value itself is used.
std::string NamesOf(UserPreference::InterestingThemes themes) {
    std::string names;
    for (const auto theme : EnumValues<UserPreference::InterestingThemes>()) {
        if (UserPreference::Contains(themes, theme)) names += (names.empty() ? "" : ", ") + EnumName(theme);
    }
    return names.empty() ? EnumName(themes) : names;
}

}  // namespace

ComposedEvent QuestionnaireAnalytics::SurveyEvent(const QuestionnaireAnalyticsData& answers) const {
    return {keySurvey.ToString(),
            {{"gender", EnumName(answers.Gender)},
             {"age", EnumName(answers.Age)},
             {"dominantHand", EnumName(answers.DominantHand)},
             {"interestingThemes", NamesOf(answers.InterestingThemes)}}};
}

}  // namespace Tavo::Plimsy
