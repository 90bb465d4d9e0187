/*
 * Registers the settings window, the question about clearing the paintings, and the button and
 * panel components of the settings.
 */
#include "app_flow/settings/register.h"

#include "app_flow/settings/clear_drawings_window.h"
#include "app_flow/settings/settings_buttons.h"
#include "app_flow/settings/settings_window.h"

namespace Tavo::Plimsy {

void RegisterSettingsWindows() {
    RegisterTypes<SettingsWindow, ClearDrawingsWindow, SettingsButton, LanguageButton, LanguagePanelMover>();
}

}  // namespace Tavo::Plimsy
