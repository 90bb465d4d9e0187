/*
 * Gives the slides their shared setup and the first and last one their behaviour. A slide gets its
 * model and callbacks up front and stays inert until the view service subscribes it. The start
 * slide then waits for a tap, while the end slide takes subscribing as the moment to start its
 * loading bar, which ends by closing the questionnaire.
 */
#include "app_flow/questionnaire/slide_views.h"

#include "app_flow/questionnaire/questionnaire_model.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "interaction/controls/ui_button.h"

namespace Tavo::Plimsy {

void BaseSlideView::Initialize(int slideIndex, Ref<QuestionnaireModel> model, Action answerClicked,
                               Action closeClicked) {
    index = slideIndex;
    Model = std::move(model);
    AnswerClicked = std::move(answerClicked);
    CloseClicked = std::move(closeClicked);
    // Runs after the assignments, as the start slide's override reads Model.
    InternalInitialize();
    UnsubscribeButtons();
}

void StartSlideView::Describe(Type<StartSlideView>& type) {
    type.Field("continueButton", &StartSlideView::continueButton).Field("skipButton", &StartSlideView::skipButton);
}

void StartSlideView::InternalInitialize() { skipButton->sceneObject().SetActive(Model->CanSkipQuestionnaire()); }

void StartSlideView::SubscribeButtons() {
    continueButton->OnClick.Subscribe(this, AnswerClicked);
    if (Model->CanSkipQuestionnaire()) skipButton->OnClick.Subscribe(this, &StartSlideView::OnSlideClosed);
}

void StartSlideView::UnsubscribeButtons() {
    continueButton->OnClick.Unsubscribe(this);
    // Also runs when the skip button was never subscribed.
    skipButton->OnClick.Unsubscribe(this);
}

void EndSlideView::Describe(Type<EndSlideView>& type) {
    type.Field("progressImage", &EndSlideView::progressImage).Field("progressText", &EndSlideView::progressText);
}

Routine EndSlideView::Load() {
    for (float progress = 0; !Approximately(progress, 1.0f); co_await NextFrame()) {
        // The cap makes the last step land on 1, which ends the loop. A frame of 0.1 seconds adds
        // 0.1 / 5 = 0.02.
        progress = std::min(progress + Time::Delta() / LoadingSeconds, 1.0f);
        ShowProgress(progress);
    }
    co_await Seconds(ClosingSeconds);
    // Marked before the close callback ends the questionnaire. The skip button closes without this
    // mark.
    Model->SetQuestionnaireFinish();
    OnSlideClosed();
}

void EndSlideView::ShowProgress(float progress) {
    progressImage->SetFillAmount(progress);
    // A progress of 0.426 reads 43%.
    progressText->SetText(Format("{0}%", RoundToInt(progress * 100)));
}

}  // namespace Tavo::Plimsy
