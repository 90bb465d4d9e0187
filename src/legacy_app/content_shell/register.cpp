/*
 * Makes the developers' `Tester` component known to the engine's type system.
 */
#include "legacy_app/content_shell/register.h"

#include "engine/core/type.h"
#include "legacy_app/content_shell/shell_manager.h"

namespace Tavo::ToolKit::Legacy {

void RegisterLegacyContentShell() { RegisterTypes<Tester>(); }

}  // namespace Tavo::ToolKit::Legacy
