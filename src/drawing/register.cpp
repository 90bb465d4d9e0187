#include "drawing/register.h"

#include "scenario/register.h"

namespace Tavo::ToolKit {

void RegisterDrawing() { RegisterScenario(); }

}  // namespace Tavo::ToolKit
