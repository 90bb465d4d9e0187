#pragma once

namespace Tavo::ToolKit {

/// Adds the commands that play clips and set their speed.
void RegisterAnimationCommands();

}  // namespace Tavo::ToolKit
