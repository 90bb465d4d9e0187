/*
 * Declares the call that registers the content shell's component type.
 */
#pragma once

namespace Tavo::ToolKit::Legacy {

void RegisterLegacyContentShell();

}  // namespace Tavo::ToolKit::Legacy
