#include "foundation/register.h"

#include "engine/register.h"

namespace Tavo::ToolKit {

void RegisterFoundation() { RegisterEngine(); }

}  // namespace Tavo::ToolKit
