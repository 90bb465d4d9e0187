#include "visual_toolkit/register.h"

#include "drawing/register.h"

namespace Tavo::ToolKit {

void RegisterVisualToolkit() { RegisterDrawing(); }

}  // namespace Tavo::ToolKit
