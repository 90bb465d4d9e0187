#include "services/register.h"

#include "imageprocessing/register.h"

namespace Tavo::ToolKit {

void RegisterServices() { RegisterImageProcessing(); }

}  // namespace Tavo::ToolKit
