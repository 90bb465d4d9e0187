#pragma once

namespace Tavo::ToolKit {

/// Adds the commands that destroy, show, move and look up objects, and that edit their components.
void RegisterObjectCommands();

}  // namespace Tavo::ToolKit
