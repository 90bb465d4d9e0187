#pragma once

namespace Tavo::ToolKit {

void RegisterDrawingCommands();

}  // namespace Tavo::ToolKit
