/*
 * Registers the start-up types with the type system, adds the console command SetDebugProperty,
 * and subscribes EngineAnalyticsDisabler::Disable to the application's BeforeFirstScene event, so
 * it has to be called before that event is raised.
 */
#include "app_flow/bootstrap/register.h"

#include "app_flow/bootstrap/bootstrapper.h"
#include "app_flow/bootstrap/debug_console_tools.h"
#include "app_flow/bootstrap/installers.h"
#include "engine/core/application.h"
#include "engine/core/type.h"
#include "engine/debug/debug_console.h"

namespace Tavo::Plimsy {

void RegisterBootstrap() {
    RegisterTypes<ToolKitInstaller, ProjectInstaller, LogoSceneInstaller, GameSceneInstaller, DontDestroyOnLoadUtility,
                  FacebookInitializator, DebugConsoleShowTrigger>();
    DebugConsole::RegisterCommand<DebugConsoleSetDebugProperty>("SetDebugProperty");
    Application::BeforeFirstScene.Subscribe(EngineAnalyticsDisabler::Disable);
}

}  // namespace Tavo::Plimsy
