/*
 * Registers the particle system through `RegisterTypes`, which takes its type.
 */
#include "engine/particles/register.h"

#include "engine/core/type.h"
#include "engine/particles/particle_system.h"

namespace Tavo {

void RegisterParticles() { RegisterTypes<ParticleSystem>(); }

}  // namespace Tavo
