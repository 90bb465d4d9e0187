/*
 * Unpacks meshes from binary assets and shares them among the containers that show them. The cache
 * holds one counted entry for each combination of link, mirror and render: Unpack finds or builds
 * it and hands its mesh to the object, and Decrement frees it with its last user. A rendered
 * variant is drawn into a texture and shown on a quad. It shares its material with its mirrored
 * twin, so the material goes only when neither is cached.
 */
#include "visual_toolkit/packed_mesh/mesh_unparser.h"

#include "engine/assets/resources.h"
#include "engine/core/engine_log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "visual_toolkit/packed_mesh/mesh_components.h"
#include "visual_toolkit/packed_mesh/packed_mesh_reader.h"

namespace Tavo::ToolKit::SvgComponentsAndCompressor::MeshUnParser {
namespace {

constexpr const char* BakedShaderName = "TavoUber/RGBA/T/Blend: Alpha";

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The angle and the renderer's materials are not in the key, so the container that bakes first
// decides both for all who share the entry.
LinkHash KeyOf(const BytesLinkContainer& container) { return {container.link, container.mirror, container.render}; }

/// Null when the variant is not cached.
MeshNum* Find(const LinkHash& key) {
    const auto found = TheCache().find(key);
    return found == TheCache().end() ? nullptr : &found->second;
}

bool HasLink(const BytesLinkContainer& container) {
    if (!container.link) EngineLog::Error("link is empty");
    return static_cast<bool>(container.link);
}

MeshNum Bake(const BytesLinkContainer& container) {
    // A plain mesh in the cache saves the unpacking. Mirroring is left to MakeVariant, which
    // applies it to the finished quad.
    const MeshNum* plain = Find({container.link, false, false});
    const Ref<Mesh> source = plain ? plain->mesh : BytesConvertToMesh(container);
    MeshNum baked;
    baked.mat = RenderMeshToTex(*source, *container.GetComponent<Renderer>(), baked.mesh, container.optimalAngle);
    return baked;
}

/// Meshes that were only a step on the way go with their last reference.
MeshNum MakeVariant(const BytesLinkContainer& container) {
    // Mirroring works both ways, so either twin can be made from the other, and the bake is not
    // repeated.
    if (const MeshNum* twin = Find(KeyOf(container).Twin())) return {MirrorMesh(*twin->mesh), twin->mat};
    MeshNum entry = container.render ? Bake(container) : MeshNum{BytesConvertToMesh(container)};
    if (container.mirror) entry.mesh = MirrorMesh(*entry.mesh);
    return entry;
}

}  // namespace

const Cache& UnPackedMeshes() { return TheCache(); }

void Unpack(const BytesLinkContainer& container) {
    if (!HasLink(container)) return;
    const LinkHash key = KeyOf(container);
    MeshNum* entry = Find(key);
    if (entry) {
        ++entry->num;
    } else {
        entry = &TheCache().emplace(key, MakeVariant(container)).first->second;
    }
    SetMesh(container.transform(), entry->mesh);
    // Variants that are not baked keep the renderer's own materials.
    if (key.render) SetMaterial(container.transform(), entry->mat);
}

void Decrement(const BytesLinkContainer& container) {
    const LinkHash key = KeyOf(container);
    MeshNum* entry = Find(key);
    // With a count of 2, the first call stops here at 1 and the next goes on at 0. A container
    // without a link has no entry and also stops here.
    if (!entry || --entry->num > 0) return;

    Destroy(entry->mesh);
    // The twin may still show this material and its texture.
    if (entry->mat && !Find(key.Twin())) {
        Destroy(entry->mat->MainTexture());
        Destroy(entry->mat);
    }
    TheCache().erase(key);
    Resources::UnloadUnusedAssets();
}

void ClearDictionary() { TheCache().clear(); }

Ref<Mesh> BytesConvertToMesh(const BytesLinkContainer& container) {
    return HasLink(container) ? ReadPackedMesh(container.link->Data()) : nullptr;
}

Ref<Mesh> MirrorMesh(const Mesh& mesh) {
    std::vector<Vector3> vertices = mesh.Vertices();
    for (Vector3& vertex : vertices) vertex.x = -vertex.x;
    std::vector<int> triangles = mesh.Triangles();
    // Negating x reverses the winding of a triangle, so (0, 1, 2) becomes (0, 2, 1) to keep its
    // front side in front.
    for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);

    Ref<Mesh> mirrored = New<Mesh>();
    mirrored->SetVertices(std::move(vertices));
    mirrored->SetTriangles(std::move(triangles));
    mirrored->SetUvs(0, mesh.Uvs(0));
    mirrored->SetUvs(1, mesh.Uvs(1));
    mirrored->SetColors32(mesh.Colors32());
    return mirrored;
}

void SetMesh(Transform& transform, const Ref<Mesh>& mesh) {
    if (const auto skinned = transform.GetComponent<SkinnedMeshRenderer>()) return skinned->SetSharedMesh(mesh);
    transform.sceneObject().GetOrAddComponent<MeshFilter>()->SetSharedMesh(mesh);
}

void SetMaterial(Transform& transform, const Ref<Material>& material) {
    transform.GetComponent<Renderer>()->SetSharedMaterial(material);
}

// Bakes at about one pixel per unit, turning the mesh first so that few pixels are wasted. A 10 by
// 2 bar lying at 45 degrees has a box of about 8.5 by 8.5; turned level, it needs only 10 by 2.
Ref<Material> RenderMeshToTex(const Mesh& mesh, const Renderer& renderer, Ref<Mesh>& quad, float angle) {
    const float sin = std::sin(ToRadians(angle));
    const float cos = std::cos(ToRadians(angle));
    std::vector<Vector3> turned = mesh.Vertices();
    for (Vector3& vertex : turned) vertex = RotateV3(vertex, sin, cos);
    const Bounds box = BoundsOf(turned);

    const auto texture = New<RenderTexture>(std::max(ToInt(box.Size().x), 1), std::max(ToInt(box.Size().y), 1),
                                            RenderTextureFormat::ARGB32);
    DrawMesh(mesh, renderer, texture, box, angle);

    quad = Mesh::Quad(box.Min(), box.Max());
    std::vector<Vector3> corners = quad->Vertices();
    // The texture shows the turned mesh, so the quad is turned back: -sin with the same cos
    // reverses the rotation.
    for (Vector3& corner : corners) corner = RotateV3(corner, -sin, cos);
    quad->SetVertices(std::move(corners));

    Ref<Material> material = Material::Create(BakedShaderName);
    material->SetMainTexture(texture);
    return material;
}

void DrawMesh(const Mesh& mesh, const Renderer& renderer, const Ref<RenderTexture>& texture, const Bounds& box,
              float angle) {
    const ScopedView view(View::Of(texture, Rect::FromMinMax(box.Min(), box.Max())));
    // Cleared before the check for materials, so a renderer without them yields a transparent
    // picture.
    Immediate::Clear(Colors::Clear);

    const std::vector<Ref<Material>>& materials = renderer.SharedMaterials();
    if (materials.empty()) return;
    // The box was measured on turned vertices, so the mesh is drawn at the same angle. A depth of
    // 4 is pressed to 1, and the floor of 1 avoids a division by zero for flat meshes.
    const Matrix4 model = Trs({0, 0, -box.center.z}, FromEuler(0, 0, angle), {1, 1, 1 / std::max(box.Size().z, 1.0f)});
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        // Surplus sub-meshes take the last material: with 2 materials, sub-meshes 0, 1 and 2 use
        // 0, 1 and 1.
        const Ref<Material>& material = materials[std::min<std::size_t>(subMesh, materials.size() - 1)];
        if (material) Immediate::DrawMesh({.material = material.Get()}, mesh, model, subMesh);
    }
}

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor::MeshUnParser
