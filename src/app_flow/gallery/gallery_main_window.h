#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/windows/base_view.h"

namespace Tavo::ToolKit {
class UIButton;
}

namespace Tavo::Plimsy {

class SettingsWindow;

/// The gallery's own window: its button and the back key open the settings.
class GalleryMainWindow : public BaseView {
public:
    static void Describe(Type<GalleryMainWindow>& type);

private:
    void InternalInitialize() override;
    void EachFrame() override;
    void OpenSettings();

    Ref<UIButton> settingsButton;
    Ref<SettingsWindow> settingsWindow;
};

}  // namespace Tavo::Plimsy
