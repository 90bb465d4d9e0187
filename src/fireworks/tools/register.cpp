/*
 * Registers `UvQuadMover`, so that the engine knows the type.
 */
#include "fireworks/tools/register.h"

#include "fireworks/tools/uv_quad_mover.h"

namespace Tavo::Plimsy {

void RegisterFireworksTools() { RegisterTypes<UvQuadMover>(); }

}  // namespace Tavo::Plimsy
