/*
 * Declares the one call that registers the legacy widgets' types.
 */
#pragma once

namespace Tavo::ToolKit::Legacy {

void RegisterLegacyWidgets();

}  // namespace Tavo::ToolKit::Legacy
