#include "drawing/register.h"

#include "drawing/canvas/register.h"
#include "drawing/runtime/register.h"
#include "scenario/register.h"

namespace Tavo::ToolKit {

void RegisterDrawing() {
    RegisterScenario();
    RegisterDrawingRuntime();
    RegisterDrawingCanvas();
}

}  // namespace Tavo::ToolKit
