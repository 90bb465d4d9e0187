#pragma once

namespace Tavo {

/// Registers the engine's components, assets and loaders.
void RegisterEngine();

}  // namespace Tavo
