#pragma once

namespace Tavo::ToolKit {

void RegisterDrawingRuntime();

}  // namespace Tavo::ToolKit
