#include "fireworks/register.h"

#include "visual_toolkit/register.h"

namespace Tavo::Plimsy {

void RegisterFireworks() { ToolKit::RegisterVisualToolkit(); }

}  // namespace Tavo::Plimsy
