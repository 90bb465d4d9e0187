/*
 * Registers the two preference inspectors as console commands. No page is built here; each command
 * makes its own when it first executes.
 */
#include "services/debug_pages/register.h"

#include "engine/debug/debug_console.h"
#include "services/debug_pages/local_prefs_inspector.h"
#include "services/debug_pages/remote_prefs_inspector.h"

namespace Tavo::ToolKit {

void RegisterDebugPages() {
    DebugConsole::RegisterCommand<LocalPrefsInspector>("Tools/Local Prefs Inspector");
    DebugConsole::RegisterCommand<RemotePrefsInspector>("Tools/Remote Prefs Inspector");
}

}  // namespace Tavo::ToolKit
