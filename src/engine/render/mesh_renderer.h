#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Tavo {

/// Holds the mesh that the mesh renderer of its object draws.
class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type);

    const Ref<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> value) { mesh = std::move(value); }

    /// The mesh, replaced on first use by a copy that only this filter has; a new one when there is none.
    Ref<Mesh> OwnMesh();
    /// Takes the mesh as this filter's own, so that it is not copied.
    void SetOwnMesh(const Ref<Mesh>& value) { ownMesh = mesh = value; }

private:
    Ref<Mesh> mesh;
    Ref<Mesh> ownMesh;
};

/// Draws the mesh of its object's mesh filter. Without a material it draws nothing.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(const Camera& camera) override;

private:
    const Mesh* FindMesh() const;

    mutable Ref<MeshFilter> filter;
};

/// The ready-made shapes, each one unit across.
enum class Primitive { Quad, Sphere };

/// A new root object that shows the shape with the default material.
Ref<SceneObject> CreatePrimitive(Primitive shape);

}  // namespace Tavo
