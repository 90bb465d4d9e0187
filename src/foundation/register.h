#pragma once

namespace Tavo::ToolKit {

/// Registers this floor's components, assets and hooks, after those of the floors beneath it.
void RegisterFoundation();

}  // namespace Tavo::ToolKit
