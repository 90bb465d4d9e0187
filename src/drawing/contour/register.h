#pragma once

namespace Tavo::ToolKit {

void RegisterDrawingContour();

}  // namespace Tavo::ToolKit
