/*
 * Initializes the dispatcher extension, then registers the two installer types of logging.
 */
#include "services/logging/register.h"

#include "services/logging/engine_dispatcher_extension.h"
#include "services/logging/logger_inject.h"

namespace Tavo::ToolKit {

void RegisterLogging() {
    EngineDispatcherExtension::Initialize();
    RegisterTypes<LoggerScriptableInstaller, DebugConsoleFormatLogScriptableInstaller>();
}

}  // namespace Tavo::ToolKit
