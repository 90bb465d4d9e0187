/*
 * Fills containers with the toolkit's services and with a scene's drawing settings. The toolkit's
 * part only calls the extensions that know the single bindings. The drawing part binds from a
 * template held in a field, and the installers of the logo and game scenes inherit it unchanged.
 */
#include "app_flow/bootstrap/installers.h"

#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/core/type.h"
#include "foundation/threading/inject_extensions.h"
#include "services/app_state/app_state_inject.h"
#include "services/config/app_config_inject.h"
#include "services/configuration_source/configuration_source.h"
#include "services/settings/app_settings_inject.h"
#include "visual_toolkit/fader/gui_inject.h"

namespace Tavo::Plimsy {

void ToolKitInstaller::InstallBindings(Container& container) {
    InjectExtensions::BindEngineDispatcher(container);
    AppConfigInjectExtension::DiAppConfig(container).BindAppConfig();
    // Each call returns the extension again, so the three bindings chain on one container.
    AppSettingsInjectExtension::DiAppSettings(container).BindPrjSettings().BindAppSettings().BindAppScene();
    AppStateInjectExtension::DiAppState(container).BindAppState();
    GuiInjectExtension::DiGui(container).BindGui();
    InjectExtensions::BindConfigurationSource(container);
}

void DrawingSettingsInstaller::Describe(Type<DrawingSettingsInstaller>& type) {
    type.Field("casTemplate", &DrawingSettingsInstaller::casTemplate);
}

void DrawingSettingsInstaller::InstallBindings(Container& container) {
    // `casTemplate` must be set by now. Being eager, the settings are made without waiting for
    // someone to ask for them.
    container.Bind<ContourAnalyzisSettings>().FromTemplate(casTemplate).Eager();
}

}  // namespace Tavo::Plimsy
