#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/gpu/vertex.h"

namespace Tavo {

/// One living particle.
struct Particle {
    Vector3 position{0};
    Vector2 velocity{0};
    float age = 0;
    float lifetime = 0;
    /// At birth, as is the colour.
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
};

/// A newborn particle. `placement` maps the system's own space to the one that the particle lives in.
Particle BearParticle(const ParticleSettings& settings, const ParticleShape& shape, const Matrix4& placement,
                      RandomSource& random);

/// Ages and moves the particles, and removes those whose life is over. The rest keep their order.
void AdvanceParticles(std::vector<Particle>& particles, const ParticleSettings& settings, float seconds);

float CurrentSize(const Particle& particle, const ParticleSettings& settings);

/// The particle's quad, `aspect` times as high as it is wide.
std::array<Vertex, 4> ParticleQuad(const Particle& particle, const ParticleSettings& settings, const Rect& uv,
                                   float aspect);

}  // namespace Tavo
