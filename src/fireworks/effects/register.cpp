/*
 * Registers ParticlesExplosionSetup; the jobs are plain classes and need no registration here.
 */
#include "fireworks/effects/register.h"

#include "fireworks/effects/particle_effects.h"

namespace Tavo::Plimsy {

void RegisterFireworksEffects() { RegisterTypes<ParticlesExplosionSetup>(); }

}  // namespace Tavo::Plimsy
