/*
 * Registers AntialiasUpdater and TexturePainter in a single call.
 */
#include "drawing/canvas/register.h"

#include "drawing/canvas/antialias_updater.h"
#include "drawing/canvas/texture_painter.h"

namespace Tavo::ToolKit {

void RegisterDrawingCanvas() { RegisterTypes<AntialiasUpdater, TexturePainter>(); }

}  // namespace Tavo::ToolKit
