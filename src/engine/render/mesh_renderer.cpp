/*
 * Connects meshes to scene objects: a filter holds the mesh, and the renderer beside it looks the
 * filter up, takes its bounds from the mesh and draws each sub-mesh.
 */
#include "engine/render/mesh_renderer.h"

namespace Tavo {

void MeshFilter::Describe(Type<MeshFilter>& type) { type.Field("mesh", &MeshFilter::mesh); }

Ref<Mesh> MeshFilter::OwnMesh() {
    // A mesh assigned through SetSharedMesh differs from ownMesh, so the next call copies again.
    if (!mesh || mesh != ownMesh) SetOwnMesh(mesh ? mesh->Copy() : New<Mesh>());
    return mesh;
}

const Mesh* MeshRenderer::FindMesh() const {
    // The filter is remembered once found; until then each call looks again.
    if (!filter) filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().Get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(transform().LocalToWorld());
}

void MeshRenderer::Draw(const Camera&) {
    const Mesh* mesh = FindMesh();
    if (!mesh) return;
    ForEachSubMesh(mesh->SubMeshCount(), [&](const DrawStyle& style, int subMesh) {
        Immediate::DrawMesh(style, *mesh, transform().LocalToWorld(), subMesh);
    });
}

Ref<SceneObject> CreatePrimitive(Primitive shape) {
    const Ref<Mesh> mesh = shape == Primitive::Quad ? Mesh::Quad(Vector2(-0.5f), Vector2(0.5f)) : Mesh::Sphere();
    // The object takes its name from the mesh, "Quad" or "Sphere".
    const Ref<SceneObject> object = SceneObject::Create(mesh->Name());
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Default());
    return object;
}

}  // namespace Tavo
