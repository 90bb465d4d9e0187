#pragma once

namespace Tavo {

/// Registers cameras, renderers, meshes, materials and sprites, and the loaders of pictures and shaders.
void RegisterRender();

}  // namespace Tavo
