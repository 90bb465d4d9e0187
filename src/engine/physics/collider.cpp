/*
 * Turns the shapes' own ray tests into full hits and keeps the lists of enabled colliders that
 * casts go through. Subclasses supply only the distance or contact; `Cast` applies the limit and
 * fills in the rest.
 */
#include "engine/physics/collider.h"

#include "engine/core/type.h"
#include "engine/scene/transform.h"

namespace Tavo {

ActiveList<Collider3D>& Collider3D::AllEnabled() {
    static ActiveList<Collider3D> colliders;
    return colliders;
}

RayHit3D Collider3D::Cast(const Ray& ray, float maxDistance) {
    const std::optional<Contact> contact = FindContact(ray);
    if (!contact || contact->distance > maxDistance) return {};
    return {this, transform(), contact->distance, ray.PointAt(contact->distance), contact->textureCoordinate};
}

void Collider2D::Describe(Type<Collider2D>& type) { type.Field("offset", &Collider2D::offset); }

ActiveList<Collider2D>& Collider2D::AllEnabled() {
    static ActiveList<Collider2D> colliders;
    return colliders;
}

RayHit2D Collider2D::Cast(const Ray2D& ray, float maxDistance) {
    const std::optional<float> distance = DistanceAlong(ray);
    // A hit at exactly `maxDistance` counts, which point tests with a limit of 0 rely on.
    if (!distance || *distance > maxDistance) return {};
    return {this, transform(), *distance, ray.PointAt(*distance)};
}

// The offset is added before the transform, so it turns and scales with the object.
Vector2 Collider2D::ToWorld(Vector2 point) const { return transform().TransformPoint(Vector3(point + offset, 0)); }

}  // namespace Tavo
