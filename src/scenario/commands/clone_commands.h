#pragma once

namespace Tavo::ToolKit {

/// Adds `clone` and `cloneB`.
void RegisterCloneCommands();

}  // namespace Tavo::ToolKit
