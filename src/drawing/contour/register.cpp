/*
 * Registers the settings and the drawable of contour drawing as engine types in one call.
 */
#include "drawing/contour/register.h"

#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/core/type.h"

namespace Tavo::ToolKit {

void RegisterDrawingContour() { RegisterTypes<ContourAnalyzisSettings, ContourDrawable>(); }

}  // namespace Tavo::ToolKit
