/*
 * Leads the drawing window through a chain of callbacks. Show plays an animation, then the
 * palette's preview, and then reports UiShown, on which the controller makes the character. Drawn
 * starts the way back: the hide animation plays and UiHidden is reported. The focus camera is
 * borrowed for as long as the window is open, with its state saved at the start and restored at
 * the end. Construct has to come before InternalInitialize, and the command and the mediator must
 * be set before the controls or the callbacks use them.
 */
#include "app_flow/draw/draw_main_window.h"

#include "app_flow/draw/draw_model.h"
#include "app_flow/draw/drawing_navigation_view.h"
#include "app_flow/draw/tools_view.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "interaction/animation/animation_system.h"
#include "interaction/controls/ui_button.h"
#include "interaction/input/game_input.h"

namespace Tavo::Plimsy {

void DrawMainWindow::Describe(Type<DrawMainWindow>& type) {
    type.Field("homeButton", &DrawMainWindow::homeButton)
        .Field("toolsView", &DrawMainWindow::toolsView)
        .Field("drawingNavigationView", &DrawMainWindow::drawingNavigationView)
        .Field("animationSystem", &DrawMainWindow::animationSystem)
        .Field("navigationContainer", &DrawMainWindow::navigationContainer)
        .Inject(&DrawMainWindow::Construct);
}

void DrawMainWindow::Construct(Ref<IDrawModel> drawModel, Ref<ContourAnalyzisSettings> settings,
                               Ref<IGameInput> gameInput) {
    model = std::move(drawModel);
    contourAnalysisSettings = std::move(settings);
    input = std::move(gameInput);
}

void DrawMainWindow::InternalInitialize() {
    cameraFocusService = SuperCam2::instance();
    toolsView->Initialize(*model, cameraFocusService, contourAnalysisSettings);
    drawingNavigationView->Initialize(contourAnalysisSettings);
    cameraFocusService->useUiSpace = true;
    // Saved before the controls are listed and the character is made, so RestoreCamera returns to
    // the view from before the drawing.
    originalCam = cameraFocusService->SaveCam();

    input->OnBackButtonDown.Subscribe(this, &DrawMainWindow::GoHome);
    homeButton->OnClick.Subscribe(this, &DrawMainWindow::GoHome);
}

// Wraps a step of the chain in one shared check. An animation or preview can end when the window
// is gone or its object is being destroyed, and the step would then touch dead controls.
Action DrawMainWindow::WhileOpen(void (DrawMainWindow::*step)()) {
    return [self = Ref<DrawMainWindow>(this), step] {
        if (self && !self->sceneObject().IsBeingDestroyed()) ((*self).*step)();
    };
}

void DrawMainWindow::Show() { animationSystem->Play(ShowAnimationKey, WhileOpen(&DrawMainWindow::ShowTools)); }

void DrawMainWindow::ShowTools() { toolsView->ShowPreview(WhileOpen(&DrawMainWindow::BeginDrawing)); }

void DrawMainWindow::BeginDrawing() {
    // The palette and the arrows are listed before UiShown goes out, because that report leads to
    // the character being made and drawing being started.
    cameraFocusService->objectsBannerRight.emplace_back(toolsView->sceneObject());
    cameraFocusService->objectsBannerUp.push_back(navigationContainer);
    mediator->Execute(DrawResultType::UiShown);
    drawingNavigationView->ActivateUi();
}

void DrawMainWindow::MediatorAction(DrawResultType result) {
    // The window's own reports, UiShown and UiHidden, need no reaction here.
    if (result != DrawResultType::Drawn) return;
    animationSystem->Play(HideAnimationKey, WhileOpen(&DrawMainWindow::ReportHidden));
}

void DrawMainWindow::InternalDispose() {
    input->OnBackButtonDown.Unsubscribe(this);
    homeButton->OnClick.Unsubscribe(this);
    toolsView->Unload();
    drawingNavigationView->Unload();
    if (cameraFocusService) RestoreCamera();
}

void DrawMainWindow::RestoreCamera() {
    cameraFocusService->objectsBannerRight.clear();
    cameraFocusService->objectsBannerUp.clear();
    // The flight takes place in the component's last late step, just before it goes.
    cameraFocusService->LoadCam(originalCam, 0);
    Destroy(cameraFocusService);
}

}  // namespace Tavo::Plimsy
