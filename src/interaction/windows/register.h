#pragma once

namespace Tavo::ToolKit {

void RegisterWindows();

}  // namespace Tavo::ToolKit
