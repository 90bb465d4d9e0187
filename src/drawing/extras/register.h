#pragma once

namespace Tavo::ToolKit {

void RegisterDrawingExtras();

}  // namespace Tavo::ToolKit
