#pragma once

namespace Tavo::ToolKit {

void RegisterControls();

}  // namespace Tavo::ToolKit
