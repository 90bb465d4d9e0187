/*
 * Registers the legacy debug types with the engine's type system in one call.
 */
#include "legacy_app/debug/register.h"

#include "engine/core/type.h"
#include "legacy_app/debug/debug.h"
#include "legacy_app/debug/debug_gui.h"

namespace Tavo::ToolKit::Legacy {

void RegisterLegacyDebug() { RegisterTypes<Debug, DebugGUI, VnFps>(); }

}  // namespace Tavo::ToolKit::Legacy
