/*
 * Registers the project, app and scene records as engine types in one call.
 */
#include "services/settings/register.h"

#include "services/settings/app_settings.h"
#include "services/settings/scene_settings.h"

namespace Tavo::ToolKit {

void RegisterSettings() { RegisterTypes<PrjSettings, AppSettings, SceneSettings>(); }

}  // namespace Tavo::ToolKit
