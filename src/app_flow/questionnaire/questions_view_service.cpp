/*
 * Builds a slide from the model's data when the scroller asks for it, and moves the button
 * subscriptions along as slides become active or are unloaded. The scenario plays the matching
 * pair of animations for a change.
 */
#include "app_flow/questionnaire/questions_view_service.h"

#include "app_flow/questionnaire/questionnaire_model.h"
#include "engine/scene/instantiate.h"

namespace Tavo::Plimsy {

Ref<IPoolingSceneObject> QuestionsViewService::Create(int index) {
    const Ref<BaseSlideView> view = Instantiate(model->SlidesData().at(index).SlideView);
    // Gives the slide its model and callbacks before the scroller gets it, since its subscriptions
    // use them.
    viewCreated(*view, index);
    return view;
}

void QuestionsViewService::Initialize(int, const Ref<IPoolingSceneObject>& screen) {
    activeSlide = screen.As<BaseSlideView>();
    // A second tap during a transition asks for the same slide again.
    activeSlide->UnsubscribeButtons();
    activeSlide->SubscribeButtons();
}

void QuestionsViewService::Unload(const Ref<IPoolingSceneObject>& screen) {
    // Takes the screen passed in, not activeSlide, which may already be the next one.
    screen.As<BaseSlideView>()->UnsubscribeButtons();
}

void QuestionnaireAnimationScenario::PlayScenario(bool toNext, ScreenHolder& activeHolder, ScreenHolder& nextHolder,
                                                  Action scenarioCompleted) {
    activeHolder.PlayAnimation(toNext ? "HideToLeft" : "HideToRight");
    // The completion goes with the incoming screen alone, so it is not reported twice.
    nextHolder.PlayAnimation(toNext ? "ShowFromRight" : "ShowFromLeft", std::move(scenarioCompleted));
}

}  // namespace Tavo::Plimsy
