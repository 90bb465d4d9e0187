/*
 * Registers the two round rectangle types, graphic and mesh, through one call to RegisterTypes.
 */
#include "visual_toolkit/round_rect/register.h"

#include "visual_toolkit/round_rect/round_rect_graphic.h"
#include "visual_toolkit/round_rect/round_rect_mesh.h"

namespace Tavo::ToolKit {

void RegisterRoundRects() { RegisterTypes<RoundRectGraphic, RoundRectMesh>(); }

}  // namespace Tavo::ToolKit
