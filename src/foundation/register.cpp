/*
 * Runs the engine's registration first, then that of the toolkit's enumerations, threading and
 * screen parts.
 */
#include "foundation/register.h"

#include "engine/register.h"
#include "foundation/enums/register.h"
#include "foundation/screen/register.h"
#include "foundation/threading/register.h"

namespace Tavo::ToolKit {

void RegisterFoundation() {
    RegisterEngine();
    RegisterToolkitEnums();
    RegisterThreading();
    RegisterScreen();
}

}  // namespace Tavo::ToolKit
