/*
 * Calls the registration function of the scenario part and then of each drawing part included
 * here, so that one call to RegisterDrawing covers them in a fixed order.
 */
#include "drawing/register.h"

#include "drawing/canvas/register.h"
#include "drawing/commands/register.h"
#include "drawing/contour/register.h"
#include "drawing/extras/register.h"
#include "drawing/runtime/register.h"
#include "drawing/sprite_gui/register.h"
#include "scenario/register.h"

namespace Tavo::ToolKit {

void RegisterDrawing() {
    RegisterScenario();
    RegisterSpriteGui();
    RegisterDrawingRuntime();
    RegisterDrawingCanvas();
    RegisterDrawingContour();
    RegisterDrawingCommands();
    RegisterDrawingExtras();
}

}  // namespace Tavo::ToolKit
