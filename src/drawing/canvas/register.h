#pragma once

namespace Tavo::ToolKit {

void RegisterDrawingCanvas();

}  // namespace Tavo::ToolKit
