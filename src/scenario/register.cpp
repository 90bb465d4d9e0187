#include "scenario/register.h"

#include "interaction/register.h"

namespace Tavo::ToolKit {

void RegisterScenario() { RegisterInteraction(); }

}  // namespace Tavo::ToolKit
