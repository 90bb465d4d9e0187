#pragma once

#include <vector>

#include "engine/core/enum_info.h"
#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"

namespace Tavo {

class Mesh;
template <class T>
class Type;

/// A number of particles born together, some seconds into each round.
struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type);

    float time = 0;
    int count = 0;
};

/// When particles are born.
struct ParticleEmission {
    static void Describe(Type<ParticleEmission>& type);

    /// While off, the system runs on and bears nothing by itself.
    bool enabled = true;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeKind { Point, Circle, Box, Mesh };
TAVO_ENUM(ParticleShapeKind, Point, Circle, Box, Mesh)

/// Where particles are born: anywhere in a flat shape round the system's object.
struct ParticleShape {
    static void Describe(Type<ParticleShape>& type);

    ParticleShapeKind kind = ParticleShapeKind::Point;
    /// The whole width and height of a circle or box; a factor on a mesh.
    Vector3 scale{1};
    Ref<Mesh> mesh;
};

/// How particles start out and change. Each `Vector2` is a range that a value is picked from at birth.
struct ParticleSettings {
    static void Describe(Type<ParticleSettings>& type);

    /// Seconds.
    Vector2 lifetime{1};
    Vector2 speed{0};
    /// Degrees anticlockwise from the right.
    Vector2 direction{0, 360};
    Vector2 size{32};
    Vector2 rotation{0};
    /// Degrees a second.
    Vector2 spin{0};
    /// Each particle takes the colour at a random place.
    Gradient color;

    /// Downwards, in units a second squared.
    float gravity = 0;
    /// How quickly speed is lost: at 1, about two thirds of it each second.
    float drag = 0;
    /// Factors from birth (0) to death (1). A curve without keys counts as 1.
    Curve sizeOverLife;
    Gradient colorOverLife;
};

}  // namespace Tavo
