/*
 * Runs the questionnaire as a row of slides, with page dots and a next button that come and go by
 * animation. The view service builds the slides and knows the active one; the window asks that
 * slide which controls it wants, hides the others when a change starts and shows the wanted ones
 * when it ends. Answers come back through two callbacks: one moves on or updates the next button,
 * the other sends the analytics and closes.
 */
#include "app_flow/questionnaire/questionnaire_window.h"

#include "app_flow/questionnaire/questionnaire_model.h"
#include "app_flow/questionnaire/questions_view_service.h"
#include "interaction/animation/animation_system.h"
#include "interaction/controls/pagination.h"
#include "interaction/controls/ui_toggle.h"

namespace Tavo::Plimsy {

void QuestionnaireWindow::Describe(Type<QuestionnaireWindow>& type) {
    type.Field("scrollBehaviour", &QuestionnaireWindow::scrollBehaviour)
        .Field("paginationBehaviour", &QuestionnaireWindow::paginationBehaviour)
        .Field("animationSystem", &QuestionnaireWindow::animationSystem)
        .Field("previousButton", &QuestionnaireWindow::previousButton)
        .Field("nextButton", &QuestionnaireWindow::nextButton)
        .Field("togglePreset", &QuestionnaireWindow::togglePreset)
        .Inject(&QuestionnaireWindow::Construct);
}

void QuestionnaireWindow::InternalInitialize() {
    // The two calls below read the active slide, which is unset until the service has been handed
    // a screen, so the slides come first.
    CreateSlides();
    HideUnwantedControls();
    ShowWantedControls(0);

    previousButton->OnClick.Subscribe(this, [this] { scrollBehaviour->MoveToPrevious(); });
    nextButton->OnClick.Subscribe(this, [this] {
        if (nextButton->IsActive()) scrollBehaviour->MoveToNext();
    });
    scrollBehaviour->StartChanging.Subscribe(this, [this](const ScrollChangedEventArgs&) { HideUnwantedControls(); });
    scrollBehaviour->Changed.Subscribe(this, [this](const auto& change) { ShowWantedControls(change.To); });
}

void QuestionnaireWindow::InternalDispose() {
    previousButton->OnClick.Unsubscribe(this);
    nextButton->OnClick.Unsubscribe(this);
    scrollBehaviour->StartChanging.Unsubscribe(this);
    scrollBehaviour->Changed.Unsubscribe(this);
}

void QuestionnaireWindow::CreateSlides() {
    // The slides hang below the window, so they never outlive it.
    viewService = New<QuestionsViewService>(model, [this](BaseSlideView& view, int index) {
        view.Initialize(index, model, [this] { TakeAnswer(); }, [this] { Finish(); });
    });
    const auto slides = static_cast<int>(model->SlidesData().size());
    scrollBehaviour->Initialize(viewService, slides, 0);
    // The start and end slides have no dot: 6 slides get 4 dots.
    paginationBehaviour->Initialize([this](int) { return Instantiate(togglePreset); }, slides - 2);
}

void QuestionnaireWindow::TakeAnswer() {
    const BaseSlideView& slide = *viewService->ActiveSlide();
    // A multiple choice can still change, so the parent confirms it with the next button, which
    // follows whether the slide now allows going on.
    if (slide.AvailableMultiChoice()) {
        nextButton->ChangeState(slide.AllowsChanging());
    } else {
        scrollBehaviour->MoveToNext();
    }
}

void QuestionnaireWindow::Finish() {
    model->SendQuestionnaireAnalytics();
    Close();
}

void QuestionnaireWindow::HideUnwantedControls() {
    // At the start of a change this is already the incoming slide.
    const BaseSlideView& slide = *viewService->ActiveSlide();
    if (!slide.IsPaginationActive()) animationSystem->Play(HidePaginationKey);
    if (!slide.AvailableMultiChoice()) animationSystem->Play(HideNextButtonKey);
}

void QuestionnaireWindow::ShowWantedControls(int slideIndex) {
    const BaseSlideView& slide = *viewService->ActiveSlide();
    if (slide.IsPaginationActive()) {
        animationSystem->Play(ShowPaginationKey);
        // Dots are one behind slides, as slide 0 has none: slide 3 belongs to dot 2. If dot 2 is
        // already active, nothing is activated.
        if (slideIndex != paginationBehaviour->ActiveIndex() + 1) paginationBehaviour->ActivateItem(slideIndex - 1);
    }
    if (slide.AvailableMultiChoice()) animationSystem->Play(ShowNextButtonKey);
}

}  // namespace Tavo::Plimsy
