#pragma once

#include "engine/physics/collider.h"

namespace Tavo {

class Mesh;

/// A box that turns and scales with its object.
class BoxCollider : public Collider3D {
public:
    static void Describe(Type<BoxCollider>& type);

    Bounds WorldBounds() const override;

    Vector3 center{0};
    Vector3 size{1};

private:
    std::optional<Contact> FindContact(const Ray& ray) const override;
};

/// The triangles of a mesh, whose first UV set gives hits their texture coordinate.
class MeshCollider : public Collider3D {
public:
    static void Describe(Type<MeshCollider>& type);

    Bounds WorldBounds() const override;

    Ref<Mesh> mesh;

private:
    std::optional<Contact> FindContact(const Ray& ray) const override;
};

}  // namespace Tavo
