#pragma once

namespace Tavo::Plimsy {

/// Registers this floor's components, assets and hooks, after those of the floors beneath it.
void RegisterLegacyApp();

}  // namespace Tavo::Plimsy
