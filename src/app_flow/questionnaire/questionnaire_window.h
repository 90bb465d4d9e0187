/*
 * Joins the controls, described as fields, with the questionnaire model, which arrives by
 * injection; the window makes the view service itself from that model.
 */
#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/screen_scroll/scroll_behaviour.h"
#include "interaction/windows/base_view.h"

namespace Tavo::ToolKit {
class AnimationSystem;
class PaginationBehaviour;
class PaginationToggle;
class UIButton;
class UIToggle;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

class QuestionnaireModel;
class QuestionsViewService;

/// A short survey for the parent, slide by slide. Each question has a page dot; a single choice goes on by itself.
class QuestionnaireWindow : public BaseView {
public:
    // Keys of animationSystem, played by ShowWantedControls and HideUnwantedControls.
    static constexpr const char* ShowPaginationKey = "ShowPagination";
    static constexpr const char* HidePaginationKey = "HidePagination";
    static constexpr const char* ShowNextButtonKey = "ShowNextButton";
    static constexpr const char* HideNextButtonKey = "HideNextButton";

    static void Describe(Type<QuestionnaireWindow>& type);

    // Must run before InternalInitialize, which builds the slides from the model.
    void Construct(Ref<QuestionnaireModel> questionnaire) { model = std::move(questionnaire); }

private:
    void InternalInitialize() override;
    void InternalDispose() override;

    void CreateSlides();
    void TakeAnswer();
    void Finish();
    void HideUnwantedControls();
    void ShowWantedControls(int slideIndex);

    Ref<ScrollBehaviour> scrollBehaviour;
    Ref<PaginationBehaviour> paginationBehaviour;
    Ref<AnimationSystem> animationSystem;
    Ref<UIButton> previousButton;
    Ref<UIToggle> nextButton;
    // The pattern for the page dots, instantiated when the pagination asks for one.
    Ref<PaginationToggle> togglePreset;

    Ref<QuestionnaireModel> model;
    // Holds the active slide, so the methods that ask for it need CreateSlides to have run.
    Ref<QuestionsViewService> viewService;
};

}  // namespace Tavo::Plimsy
