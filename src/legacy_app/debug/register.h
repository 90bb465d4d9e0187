/*
 * Declares the one call that registers the legacy debug types.
 */
#pragma once

namespace Tavo::ToolKit::Legacy {

void RegisterLegacyDebug();

}  // namespace Tavo::ToolKit::Legacy
