#pragma once

#include <functional>

#include "app_flow/questionnaire/slide_views.h"
#include "interaction/screen_scroll/screen_holder.h"

namespace Tavo::Plimsy {

/// Makes the slides for the screen switcher, and lets only the active one's buttons work.
class QuestionsViewService : public IScrollCollectionService {
public:
    using ViewCreated = std::function<void(BaseSlideView& view, int index)>;

    QuestionsViewService(Ref<QuestionnaireModel> questionnaire, ViewCreated onViewCreated)
        : model(std::move(questionnaire)), viewCreated(std::move(onViewCreated)) {}

    /// During a transition, the slide that is coming in.
    const Ref<BaseSlideView>& ActiveSlide() const { return activeSlide; }

    Ref<IPoolingSceneObject> Create(int index) override;
    void Initialize(int index, const Ref<IPoolingSceneObject>& screen) override;
    void Unload(const Ref<IPoolingSceneObject>& screen) override;
    void Dispose(const Ref<IPoolingSceneObject>&) override {}

private:
    Ref<QuestionnaireModel> model;
    ViewCreated viewCreated;
    Ref<BaseSlideView> activeSlide;
};

/// Slides the old question out to one side and the new one in from the other.
class QuestionnaireAnimationScenario : public BaseScreenAnimationScenario {
public:
    void PlayScenario(bool toNext, ScreenHolder& activeHolder, ScreenHolder& nextHolder,
                      Action scenarioCompleted) override;
};

}  // namespace Tavo::Plimsy
