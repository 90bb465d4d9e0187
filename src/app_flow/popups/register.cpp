/*
 * Hands the pop-ups' settings holder, window and view types to RegisterTypes in one call.
 */
#include "app_flow/popups/register.h"

#include "app_flow/popups/model/pop_up_data.h"
#include "app_flow/popups/pop_up_window.h"

namespace Tavo::Plimsy {

void RegisterPopUps() { RegisterTypes<PopUpSystemDataHolder, PopUpWindow, PopUpBaseView>(); }

}  // namespace Tavo::Plimsy
