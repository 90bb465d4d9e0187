#include "visual_toolkit/register.h"

#include "drawing/register.h"
#include "visual_toolkit/fader/register.h"

namespace Tavo::ToolKit {

void RegisterVisualToolkit() {
    RegisterDrawing();
    RegisterFader();
}

}  // namespace Tavo::ToolKit
