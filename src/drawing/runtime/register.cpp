/*
 * Registers the pool manager, the one type this part describes.
 */
#include "drawing/runtime/register.h"

#include "drawing/runtime/pool_manager.h"

namespace Tavo::ToolKit {

void RegisterDrawingRuntime() { RegisterTypes<PoolManager>(); }

}  // namespace Tavo::ToolKit
