/*
 * Ties the members of the particle settings to field names, so that code working through `Type`
 * can reach them. The names matter beyond this code: `FromXml`, for one, matches child elements to
 * fields by name.
 */
#include "engine/particles/particle_settings.h"

#include "engine/core/type.h"
#include "engine/render/mesh.h"

namespace Tavo {

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleEmission::Describe(Type<ParticleEmission>& type) {
    type.Field("enabled", &ParticleEmission::enabled)
        .Field("rate", &ParticleEmission::rate)
        .Field("bursts", &ParticleEmission::bursts);
}

// `mesh` counts only when `kind` is `Mesh`; if it is then unset, particles are born at the origin
// of the shape.
void ParticleShape::Describe(Type<ParticleShape>& type) {
    type.Field("kind", &ParticleShape::kind).Field("scale", &ParticleShape::scale).Field("mesh", &ParticleShape::mesh);
}

void ParticleSettings::Describe(Type<ParticleSettings>& type) {
    type.Field("lifetime", &ParticleSettings::lifetime)
        .Field("speed", &ParticleSettings::speed)
        .Field("direction", &ParticleSettings::direction)
        .Field("size", &ParticleSettings::size)
        .Field("rotation", &ParticleSettings::rotation)
        .Field("spin", &ParticleSettings::spin)
        .Field("color", &ParticleSettings::color)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("drag", &ParticleSettings::drag)
        .Field("sizeOverLife", &ParticleSettings::sizeOverLife)
        .Field("colorOverLife", &ParticleSettings::colorOverLife);
}

}  // namespace Tavo
