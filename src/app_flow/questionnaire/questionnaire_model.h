#pragma once

#include "app_flow/questionnaire/questionnaire_analytics.h"
#include "app_flow/questionnaire/questionnaire_data.h"

namespace Tavo::Plimsy {

/// The questionnaire's slides and answers. The answers stay in memory; only that it was completed is stored.
class QuestionnaireModel {
public:
    QuestionnaireModel(Ref<IStaticDataManager> staticData, Ref<IAnalyticsManager> analyticsManager);

    bool CanSkipSlide() const { return data->CanSkipSlide; }
    bool CanSkipQuestionnaire() const { return data->CanSkipQuestionnaire; }
    bool CanCloseQuestionnaire() const { return data->CanCloseQuestionnaire; }
    const std::vector<QuestionnaireSlideData>& SlidesData() const { return data->Slides; }

    /// Until it has been completed.
    bool CanShowMenu() const;
    void SetQuestionnaireFinish();
    ComposedEvent SendQuestionnaireAnalytics() const { return analytics->SurveyEvent(AnalyticsData); }

    QuestionnaireAnalyticsData AnalyticsData;

private:
    Ref<QuestionnaireDataHolder> data;
    Ref<QuestionnaireAnalytics> analytics;
};

}  // namespace Tavo::Plimsy
