/*
 * Fills the pop-up window with the fitting template, wires its buttons and sends the open, close
 * and click events. InternalInitialize asks the model once and keeps the answer in isIntroPopUp
 * and activeCategory, so later events carry the same name even after the model has moved on.
 * Construct has to run before that, as it supplies the model, manager and analytics. The
 * instantiated view holds the button subscriptions and the repeated animation, and drops both when
 * it is disabled.
 */
#include "app_flow/popups/pop_up_window.h"

#include "app_flow/analytics/analytics_manager.h"
#include "app_flow/analytics/composers.h"
#include "app_flow/popups/model/pop_up_system_model.h"
#include "app_flow/popups/pop_up_system_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/instantiate.h"
#include "interaction/controls/ui_button.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

void PopUpBaseView::Describe(Type<PopUpBaseView>& type) {
    type.Field("closeButton", &PopUpBaseView::closeButton)
        .Field("popUpButton", &PopUpBaseView::popUpButton)
        .Field("animator", &PopUpBaseView::animator)
        .Field("loopAnimation", &PopUpBaseView::loopAnimation)
        .Field("loopDelay", &PopUpBaseView::loopDelay)
        .Field("initialDelay", &PopUpBaseView::initialDelay);
}

void PopUpBaseView::Initialize(bool enableCloseButton, Action onClose, Action onButtonPressed) {
    closeButton->sceneObject().SetActive(enableCloseButton);
    // The buttons may be growing in when they would take their scale for the one to return to.
    closeButton->SetRestScale(Vector3(1));
    popUpButton->SetRestScale(Vector3(1));
    // A hidden close button gets no handler, so onClose is then dropped unused.
    if (enableCloseButton) closeButton->OnClick.Subscribe(this, std::move(onClose));
    popUpButton->OnClick.Subscribe(this, std::move(onButtonPressed));
    if (!loopAnimation.empty()) StartRoutine(LoopAnimation());
}

// With the default delays the animation plays 10 seconds after Initialize, then at 15, 20 and so
// on. The loop has no end of its own; StopAllRoutines in WhenDisabled stops it.
Routine PopUpBaseView::LoopAnimation() {
    co_await Seconds(initialDelay);
    while (true) {
        animator->Play(loopAnimation);
        co_await Seconds(loopDelay);
    }
}

// The handlers passed in by PopUpWindow capture its raw pointer, so they are removed here. A view
// that is enabled again has neither clicks nor animation until Initialize is called once more.
void PopUpBaseView::WhenDisabled() {
    if (closeButton) closeButton->OnClick.Clear();
    if (popUpButton) popUpButton->OnClick.Clear();
    StopAllRoutines();
}

void PopUpWindow::Describe(Type<PopUpWindow>& type) {
    type.Field("introPopUpTemplate", &PopUpWindow::introPopUpTemplate)
        .Field("popUpTemplates", &PopUpWindow::popUpTemplates)
        .Inject(&PopUpWindow::Construct);
}

void PopUpWindow::Construct(Ref<IPopUpSystemManager> popUpManager, Ref<PopUpSystemModel> popUpModel,
                            Ref<IAnalyticsManager> analyticsManager) {
    manager = std::move(popUpManager);
    model = std::move(popUpModel);
    analytics = analyticsManager->GetGameAnalytics<PopUpAnalytics>();
}

void PopUpWindow::InternalInitialize() {
    const ILog& logger = LogFactory::CreateFor<PopUpWindow>();
    isIntroPopUp = model->CanShowIntroPopUp();
    activeCategory = model->ActiveCategory();

    const Ref<SceneObject> preset = ChooseTemplate();
    if (!preset) {
        return logger.Error(
            "PopUpWindow: Don't have a popUpTemplate to show!!!\n IsIntroPopUp = {0} ActiveCategory = {1}",
            isIntroPopUp, EnumName(activeCategory));
    }
    // Kept in the member before the view is looked up, so that InternalDispose can destroy the
    // instance even when it has no PopUpBaseView.
    window = Instantiate(preset, Placement{.parent = transform()});
    const Ref<PopUpBaseView> view = window->GetComponent<PopUpBaseView>();
    if (!view) {
        return logger.Error("Couldn't get PopUpBaseView for PopUp for IsIntroPopUp = {0} ActiveCategory = {1}",
                            isIntroPopUp, EnumName(activeCategory));
    }
    analytics->SendOpenEvent(PopUpName());
    view->Initialize(model->HasCloseButton(isIntroPopUp), [this] { OnClosePressed(); }, [this] { OnButtonPressed(); });
}

void PopUpWindow::InternalDispose() {
    Destroy(window);
    // Runs the manager's close callback here too, even if the pop-up's button has already made it
    // run.
    manager->Unload();
}

Ref<SceneObject> PopUpWindow::ChooseTemplate() const {
    if (isIntroPopUp) return introPopUpTemplate;
    // Find gives a pointer that is null when the category has no entry. The null reference
    // returned then makes InternalInitialize log an error and stop before any event is sent.
    const Ref<SceneObject>* preset = popUpTemplates.Find(activeCategory);
    return preset ? *preset : nullptr;
}

std::string PopUpWindow::PopUpName() const {
    return isIntroPopUp ? PopUpAnalytics::IntroPopUp : EnumName(activeCategory);
}

void PopUpWindow::OnClosePressed() {
    analytics->SendCloseEvent(PopUpName());
    Close();
}

void PopUpWindow::OnButtonPressed() {
    analytics->SendClickEvent(PopUpName());
    // Comes before Close, so the gallery is turned to the promoted pack while this window still
    // exists.
    manager->UnloadAndGoToSelectedCategory();
    Close();
}

}  // namespace Tavo::Plimsy
