/*
 * Binds the effect settings to a factory in the container.
 */
#include "visual_toolkit/fader/gui_inject.h"

#include "engine/inject/container.h"
#include "visual_toolkit/fader/screen_fader_controller.h"

namespace Tavo::ToolKit {

GuiInject& GuiInject::BindGui() {
    container.Bind<EffectSettings>().FromFactory([](Container&) {
        Ref<EffectSettings> settings = EffectSettings::GetEffectSettings();
        // Gives the controller this very record, so that it does not load its own.
        VnScreenFaderController::Init(settings);
        return settings;
    });
    return *this;
}

}  // namespace Tavo::ToolKit
