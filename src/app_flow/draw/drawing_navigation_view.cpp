/*
 * Drives the two arrows from StageDraw, which is asked every frame whether a step either way is
 * possible. Initialize must come first, because a click writes into the settings it stores.
 * ActivateUi then starts the clicks and the polling, and Unload ends both.
 */
#include "app_flow/draw/drawing_navigation_view.h"

#include "drawing/commands/stage_draw.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "interaction/controls/ui_toggle.h"

namespace Tavo::Plimsy {

void DrawingNavigationView::Describe(Type<DrawingNavigationView>& type) {
    type.Field("previousButton", &DrawingNavigationView::previousButton)
        .Field("nextButton", &DrawingNavigationView::nextButton);
}

void DrawingNavigationView::Initialize(Ref<ContourAnalyzisSettings> settings) {
    contourAnalysisSettings = std::move(settings);
    previousButton->ChangeState(false);
    nextButton->ChangeState(false);
}

void DrawingNavigationView::ActivateUi() {
    previousButton->OnClick.Subscribe(this, [this] { Step(*previousButton, StageDraw::PrevSequence); });
    nextButton->OnClick.Subscribe(this, [this] { Step(*nextButton, StageDraw::NextSequence); });
    isActivating = true;
}

void DrawingNavigationView::EachFrame() {
    // Keeps the arrows off between Initialize and ActivateUi, even if a step is already possible.
    if (!isActivating) return;
    previousButton->ChangeState(StageDraw::PrevIsPossible());
    nextButton->ChangeState(StageDraw::NextIsPossible());
}

void DrawingNavigationView::Step(const UIToggle& arrow, void (*move)()) {
    if (!arrow.IsActive()) return;
    // Written before the move, so that whatever the step runs already finds the arrows' fade
    // duration.
    contourAnalysisSettings->ZoneFadeDuration = contourAnalysisSettings->ZoneFadeDurationArrow;
    move();
}

void DrawingNavigationView::Unload() {
    isActivating = false;
    previousButton->OnClick.Unsubscribe(this);
    nextButton->OnClick.Unsubscribe(this);
}

}  // namespace Tavo::Plimsy
