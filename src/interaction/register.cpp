#include "interaction/register.h"

#include "services/register.h"

namespace Tavo::ToolKit {

void RegisterInteraction() { RegisterServices(); }

}  // namespace Tavo::ToolKit
