#pragma once

namespace Tavo::ToolKit {

/// Adds the commands that play, fade and stop sounds and voices.
void RegisterSoundCommands();

}  // namespace Tavo::ToolKit
