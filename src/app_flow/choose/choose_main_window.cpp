/*
 * Turns the home button and the back key into one command, ToGallery, and listens to both from
 * initialisation until disposal.
 */
#include "app_flow/choose/choose_main_window.h"

#include "engine/core/type.h"
#include "interaction/controls/ui_button.h"
#include "interaction/input/game_input.h"

namespace Tavo::Plimsy {

void ChooseMainWindow::Describe(Type<ChooseMainWindow>& type) {
    type.Field("homeButton", &ChooseMainWindow::homeButton).Inject(&ChooseMainWindow::Construct);
}

void ChooseMainWindow::InternalInitialize() {
    input->OnBackButtonDown.Subscribe(this, &ChooseMainWindow::OnHomeButtonClickedHandler);
    homeButton->OnStartReaction.Subscribe(this, &ChooseMainWindow::OnHomeButtonClickedHandler);
}

void ChooseMainWindow::InternalDispose() {
    input->OnBackButtonDown.Unsubscribe(this);
    homeButton->OnStartReaction.Unsubscribe(this);
}

void ChooseMainWindow::OnHomeButtonClickedHandler() {
    // The back key is let go before the command runs, so pressing it again while the screen closes
    // sends no second ToGallery.
    input->OnBackButtonDown.Unsubscribe(this);
    command->Execute(ModuleExitType::ToGallery);
}

}  // namespace Tavo::Plimsy
