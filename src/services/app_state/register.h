#pragma once

namespace Tavo::ToolKit {

void RegisterAppState();

}  // namespace Tavo::ToolKit
