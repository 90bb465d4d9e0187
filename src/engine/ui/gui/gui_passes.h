#pragma once

/// The host's side of the immediate-mode GUI.
namespace Tavo::GuiPasses {

/// Runs this frame's passes, and draws what the Paint pass left over the picture.
void Run();
void Reset();

}  // namespace Tavo::GuiPasses
