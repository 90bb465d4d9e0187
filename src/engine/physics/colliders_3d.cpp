/*
 * Casts rays at boxes and meshes by testing world-space triangles one by one. A box is turned into
 * eight corners and a fixed triangle list, so both colliders share CastAtTriangles, which keeps
 * the nearest hit in a variable that the caller passes in. A mesh hit also blends the UVs of the
 * triangle's corners; a box reports the distance alone.
 */
#include "engine/physics/colliders_3d.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "engine/core/type.h"
#include "engine/physics/shapes.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace Tavo {
namespace {

/// Bits 0, 1 and 2 of a corner's number say whether it lies at the high end of x, y and z.
constexpr int BoxTriangles[] = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};

// The corners are a view into the caller's triangle list, which must outlive the hit.
struct SurfaceHit : Shapes::TriangleHit {
    std::span<const int> corners;
};

// The triangles are brought into the world, not the ray out of it, so that an object of scale 0 in z is still met.
void CastAtTriangles(const Ray& ray, const Matrix4& toWorld, std::span<const Vector3> vertices,
                     std::span<const int> triangles, std::optional<SurfaceHit>& nearest) {
    // One or two indices left over at the end are ignored: seven indices make two triangles.
    for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
        const std::span<const int> corners = triangles.first(3);
        if (static_cast<std::size_t>(std::ranges::max(corners)) >= vertices.size()) continue;
        const auto corner = [&](int i) { return MultiplyPoint(toWorld, vertices[corners[i]]); };
        const auto hit = Shapes::CastAtTriangle(ray, corner(0), corner(1), corner(2));
        // The hit may come from an earlier call, and at equal distance the earlier triangle stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = SurfaceHit{*hit, corners};
    }
}

// The weights sum to 1, so this interpolates between the corners. A corner beyond the end of the
// list adds nothing, and a mesh without UVs gives (0, 0).
Vector2 Blend(std::span<const Vector2> values, const SurfaceHit& hit) {
    Vector2 sum(0);
    for (int i = 0; i < 3; ++i) {
        if (hit.corners[i] < std::ssize(values)) sum += values[hit.corners[i]] * hit.weights[i];
    }
    return sum;
}

}  // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Bounds BoxCollider::WorldBounds() const {
    // Without the absolute value a negative size would turn the bounds inside out.
    return Bounds::FromCenterSize(center, glm::abs(size)).Transformed(transform().LocalToWorld());
}

std::optional<Collider3D::Contact> BoxCollider::FindContact(const Ray& ray) const {
    std::array<Vector3, 8> corners;
    // Corner 5 is binary 101: high in x and z, low in y, so it lies at center + size * (0.5, -0.5,
    // 0.5).
    for (int i = 0; i < 8; ++i) corners[i] = center + size * (Vector3(i & 1, (i >> 1) & 1, i >> 2) - 0.5f);
    std::optional<SurfaceHit> hit;
    CastAtTriangles(ray, transform().LocalToWorld(), corners, BoxTriangles, hit);
    if (!hit) return std::nullopt;
    return Contact{hit->distance};
}

void MeshCollider::Describe(Type<MeshCollider>& type) { type.Field("mesh", &MeshCollider::mesh); }

Bounds MeshCollider::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(transform().LocalToWorld());
}

std::optional<Collider3D::Contact> MeshCollider::FindContact(const Ray& ray) const {
    std::optional<SurfaceHit> hit;
    // All parts share one hit, so the nearest of the whole mesh wins; without a mesh the loop
    // never runs.
    for (int part = 0; mesh && part < mesh->SubMeshCount(); ++part) {
        CastAtTriangles(ray, transform().LocalToWorld(), mesh->Vertices(), mesh->Triangles(part), hit);
    }
    if (!hit) return std::nullopt;
    return Contact{hit->distance, Blend(mesh->Uvs(), *hit)};
}

}  // namespace Tavo
