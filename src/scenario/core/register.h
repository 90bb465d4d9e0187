#pragma once

namespace Tavo::ToolKit {

/// Registers the player, the scenario asset and the block commands.
void RegisterScenarioCore();

}  // namespace Tavo::ToolKit
