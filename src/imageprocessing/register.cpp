/*
 * Registers image processing by running the foundation's registration alone.
 */
#include "imageprocessing/register.h"

#include "foundation/register.h"

namespace Tavo::ToolKit {

void RegisterImageProcessing() { RegisterFoundation(); }

}  // namespace Tavo::ToolKit
