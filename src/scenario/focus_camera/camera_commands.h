#pragma once

namespace Tavo::ToolKit {

/// Adds the focus camera and the commands that fly it.
void RegisterCameraCommands();

}  // namespace Tavo::ToolKit
