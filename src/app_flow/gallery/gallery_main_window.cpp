#include "app_flow/gallery/gallery_main_window.h"

#include "app_flow/settings/settings_window.h"
#include "engine/input/input.h"
#include "interaction/controls/ui_button.h"

namespace Tavo::Plimsy {

void GalleryMainWindow::Describe(Type<GalleryMainWindow>& type) {
    type.Field("settingsButton", &GalleryMainWindow::settingsButton);
}

void GalleryMainWindow::InternalInitialize() {
    settingsButton->OnClick.Subscribe(this, &GalleryMainWindow::OpenSettings);
}

void GalleryMainWindow::EachFrame() {
    if (!GuiManager || !Input::KeyState(Key::Escape).wentDown) return;
    // An open window hears the key too. It is still remembered then, as it goes only with the end of the frame.
    if (settingsWindow) {
        std::exchange(settingsWindow, nullptr)->Close();
    } else {
        OpenSettings();
    }
}

void GalleryMainWindow::OpenSettings() {
    // The windows are switched off while the gallery comes and goes.
    if (settingsWindow || !GuiManager->Enabled()) return;
    settingsWindow = GuiManager->CreateWindow<SettingsWindow>(WindowType::SettingsWindow, {}, false);
}

}  // namespace Tavo::Plimsy
