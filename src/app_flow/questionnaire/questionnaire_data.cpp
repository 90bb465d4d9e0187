/*
 * Ties the field names of a slide and of the whole questionnaire to their members, for the type
 * system.
 */
#include "app_flow/questionnaire/questionnaire_data.h"

#include "app_flow/questionnaire/slide_views.h"

namespace Tavo::Plimsy {

void QuestionnaireSlideData::Describe(Type<QuestionnaireSlideData>& type) {
    // The data header only forward declares the type behind SlideView; slide_views.h, included
    // here, defines it.
    type.Field("SlideType", &QuestionnaireSlideData::SlideType).Field("SlideView", &QuestionnaireSlideData::SlideView);
}

void QuestionnaireDataHolder::Describe(Type<QuestionnaireDataHolder>& type) {
    type.Field("CanSkipSlide", &QuestionnaireDataHolder::CanSkipSlide)
        .Field("CanSkipQuestionnaire", &QuestionnaireDataHolder::CanSkipQuestionnaire)
        .Field("CanCloseQuestionnaire", &QuestionnaireDataHolder::CanCloseQuestionnaire)
        .Field("Slides", &QuestionnaireDataHolder::Slides);
}

}  // namespace Tavo::Plimsy
