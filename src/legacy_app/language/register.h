/*
 * Declares the one call that registers the language component types.
 */
#pragma once

namespace Tavo::ToolKit::Legacy {

void RegisterLegacyLanguage();

}  // namespace Tavo::ToolKit::Legacy
