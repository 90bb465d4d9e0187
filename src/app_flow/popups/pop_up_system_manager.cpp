/*
 * Opens the pop-up that is due and runs the caller's callback when it is over. Show asks the model
 * for the intro first and for a promo second; if neither is due, it goes straight to Unload.
 * Closing the window also leads to Unload, and the pop-up's button gets there after turning the
 * gallery to the remembered category.
 */
#include "app_flow/popups/pop_up_system_manager.h"

#include "app_flow/gallery/gallery_module_controller.h"
#include "app_flow/popups/model/pop_up_system_model.h"
#include "app_flow/popups/pop_up_window.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

void PopUpSystemManager::Show(Action closed) {
    const ILog& logger = LogFactory::CreateFor<PopUpSystemManager>();
    logger.Info("PopUp Trying to show");
    onPopUpClose = std::move(closed);
    // The window asks the model what to show, so the showing is counted only afterwards.
    if (model->CanShowIntroPopUp()) {
        logger.Info("Showing IntroPopUp");
        OpenWindow();
        model->IncreaseIntroPopUpShowCount();
    } else if (model->CanShowPromoPopUp()) {
        logger.Info("Showing PromoPopUp");
        // Taken before the model is updated, since UpdatePromoPopupAfterShow may make another pack
        // active while this one's window is still open.
        selectedCategory = model->ActiveCategory();
        OpenWindow();
        model->UpdatePromoPopupAfterShow();
    } else {
        logger.Info("No PopUp to show at the moment");
        Unload();
    }
}

void PopUpSystemManager::OpenWindow() {
    popUpView = guiManager->CreateWindow<PopUpWindow>(WindowType::PopUp, [self = Ref<PopUpSystemManager>(this)] {
        if (self) self->Unload();
    });
}

void PopUpSystemManager::IncreaseDrawCount(CategoryType category) { model->IncreaseDrawCount(category); }

void PopUpSystemManager::Unload() {
    // A copy, as the callback may show the next pop-up.
    if (const Action closed = onPopUpClose) closed();
}

void PopUpSystemManager::UnloadAndGoToSelectedCategory() {
    // Until a promo has been shown the category is None, so the button of an intro shown before
    // that only unloads.
    if (selectedCategory != CategoryType::None && controller) controller->NavigateToCategory(selectedCategory);
    Unload();
}

}  // namespace Tavo::Plimsy
