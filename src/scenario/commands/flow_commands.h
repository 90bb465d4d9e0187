#pragma once

namespace Tavo::ToolKit {

/// Adds the commands that jump, wait, set the clocks and send messages.
void RegisterFlowCommands();

}  // namespace Tavo::ToolKit
