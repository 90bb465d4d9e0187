/*
 * Holds the life of a single particle: birth from random picks, motion, and the quad it is drawn
 * as. The functions keep no state of their own; the caller owns the particles and passes the
 * settings each time, so changed settings for gravity, drag or the curves also affect particles
 * already alive. Size and colour at birth are stored, and the factors over life are applied on top
 * when they are asked for.
 */
#include "engine/particles/particle.h"

#include <cmath>

#include "engine/render/immediate.h"
#include "engine/render/mesh.h"

namespace Tavo {
namespace {

/// Every place on the surface is equally likely.
Vector3 PointOnMesh(const Mesh& mesh, RandomSource& random) {
    const std::vector<Vector3>& vertices = mesh.Vertices();
    // Picks a triangle in one pass, without knowing the total area beforehand. Each one replaces
    // the choice with probability area / areaSoFar: with areas 1 and 3, the second wins 3 times in
    // 4. `area` is really twice the triangle's area, which cancels out. A mesh without triangles
    // gives the origin.
    std::array<Vector3, 3> chosen{};
    float areaSoFar = 0;
    for (int part = 0; part < mesh.SubMeshCount(); ++part) {
        const std::vector<int>& indices = mesh.Triangles(part);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = vertices.at(indices[i]), b = vertices.at(indices[i + 1]), c = vertices.at(indices[i + 2]);
            const float area = Length(Cross(b - a, c - a));
            areaSoFar += area;
            if (random.Value() * areaSoFar <= area) chosen = {a, b, c};
        }
    }
    // The triangle widens away from its first corner, so a plain random value would crowd points
    // there. Half of the way out covers a quarter of the area, and the root maps 0.25 to 0.5 to
    // match.
    const float fromCorner = std::sqrt(random.Value());
    return Lerp(chosen[0], Lerp(chosen[1], chosen[2], random.Value()), fromCorner);
}

Vector3 PointInUnitShape(const ParticleShape& shape, RandomSource& random) {
    switch (shape.kind) {
        case ParticleShapeKind::Point: break;
        // Halved to a radius of 0.5, so that the shape is one unit wide, like the box, and `scale`
        // gives its whole width.
        case ParticleShapeKind::Circle: return {random.InUnitCircle() / 2.0f, 0};
        case ParticleShapeKind::Box: return {random.Value() - 0.5f, random.Value() - 0.5f, 0};
        case ParticleShapeKind::Mesh: return shape.mesh ? PointOnMesh(*shape.mesh, random) : Vector3(0);
    }
    return Vector3(0);
}

float ShareOfLife(const Particle& particle) { return InverseLerp(0, particle.lifetime, particle.age); }

}  // namespace

Particle BearParticle(const ParticleSettings& settings, const ParticleShape& shape, const Matrix4& placement,
                      RandomSource& random) {
    const auto pick = [&](Vector2 range) { return random.Range(range.x, range.y); };
    const Vector2 heading = Rotated({1, 0}, pick(settings.direction));
    return {
        .position = MultiplyPoint(placement, PointInUnitShape(shape, random) * shape.scale),
        .velocity = MultiplyVector(placement, {heading * pick(settings.speed), 0}),
        .lifetime = pick(settings.lifetime),
        .size = pick(settings.size) * Length(MultiplyVector(placement, Axis::Up)),
        .rotation = pick(settings.rotation),
        .spin = pick(settings.spin),
        .color = settings.color.Evaluate(random.Value()),
    };
}

void AdvanceParticles(std::vector<Particle>& particles, const ParticleSettings& settings, float seconds) {
    // Exponential decay makes the loss independent of the frame rate: two half steps multiply to
    // the same factor as one whole step.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        const Vector2 before = particle.velocity;
        particle.velocity = before * kept - Vector2(0, settings.gravity * seconds);
        // Moves by the mean of the old and new velocity. From rest with gravity 10 and no drag,
        // one second gives a speed of 10 and a fall of 5, which is exact.
        particle.position += Vector3((before + particle.velocity) * (seconds / 2), 0);
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Runs after ageing, so each particle that remains is younger than its lifetime.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

float CurrentSize(const Particle& particle, const ParticleSettings& settings) {
    return particle.size * (settings.sizeOverLife.Empty() ? 1 : settings.sizeOverLife.Evaluate(ShareOfLife(particle)));
}

std::array<Vertex, 4> ParticleQuad(const Particle& particle, const ParticleSettings& settings, const Rect& uv,
                                   float aspect) {
    const Color color = particle.color * settings.colorOverLife.Evaluate(ShareOfLife(particle));
    const Vector2 right = Rotated({CurrentSize(particle, settings), 0}, particle.rotation);
    // The unit quad's corners serve as weights for `right` and `up`. With size 10 and aspect 2
    // these are 10 and 20 long, so each corner lies 5 along one and 10 along the other from the
    // centre.
    const Vector2 up = Perpendicular(right) * aspect;
    std::array<Vertex, 4> corners = QuadVertices({-0.5f, -0.5f, 1, 1}, uv, ToColor32(color));
    for (Vertex& corner : corners) {
        corner.position = particle.position + Vector3(right * corner.position.x + up * corner.position.y, 0);
    }
    return corners;
}

}  // namespace Tavo
