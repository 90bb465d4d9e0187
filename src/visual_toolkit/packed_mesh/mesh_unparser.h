#pragma once

#include <unordered_map>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Tavo {
class Renderer;
class RenderTexture;
class Transform;
}  // namespace Tavo

namespace Tavo::ToolKit::SvgComponentsAndCompressor {

class BytesLinkContainer;

/// One variant of one packed mesh. It still finds its entry after the asset has gone, so that the entry can go too.
struct LinkHash {
    /// Twins that differ only in `render` share a bucket.
    struct Hasher {
        std::size_t operator()(const LinkHash& key) const { return std::hash<Ref<TextAsset>>()(key.text) + key.mirror; }
    };

    /// The same with the other mirror flag.
    LinkHash Twin() const { return {text, !mirror, render}; }
    bool operator==(const LinkHash&) const = default;

    Ref<TextAsset> text;
    bool mirror = false;
    bool render = false;
};

/// An unpacked mesh, and the number of containers that show it.
struct MeshNum {
    Ref<Mesh> mesh;
    /// Only for a baked variant; shared with its twin.
    Ref<Material> mat{};
    int num = 1;
};

/// Unpacks, mirrors and bakes packed meshes, and keeps each variant for as long as somebody shows it.
namespace MeshUnParser {

using Cache = std::unordered_map<LinkHash, MeshNum, LinkHash::Hasher>;

const Cache& UnPackedMeshes();

/// Gives the container's object its mesh. Throws FormatError, with nothing cached, for a damaged asset.
void Unpack(const BytesLinkContainer& container);
/// The last release destroys what was made.
void Decrement(const BytesLinkContainer& container);
/// Forgets the entries without destroying anything.
void ClearDictionary();

/// A new mesh; none, and an error in the log, without an asset.
Ref<Mesh> BytesConvertToMesh(const BytesLinkContainer& container);

/// A new mesh, mirrored in x, whose triangles face the same way. Skinning is left behind.
Ref<Mesh> MirrorMesh(const Mesh& mesh);

/// For the skinned renderer when there is one, else for the mesh filter, which is added when missing.
void SetMesh(Transform& transform, const Ref<Mesh>& mesh);
void SetMaterial(Transform& transform, const Ref<Material>& material);

/// Bakes the mesh with the renderer's materials, turned by `angle` degrees and at one texel to a unit. Answers the
/// material that shows the picture on `quad`, where the mesh was.
Ref<Material> RenderMeshToTex(const Mesh& mesh, const Renderer& renderer, Ref<Mesh>& quad, float angle);
/// Fills the texture with what `box` holds of the turned mesh.
void DrawMesh(const Mesh& mesh, const Renderer& renderer, const Ref<RenderTexture>& texture, const Bounds& box,
              float angle);

constexpr Vector2 RotateV2(float x, float y, float sin, float cos) { return {x * cos - y * sin, x * sin + y * cos}; }
constexpr Vector3 RotateV3(Vector3 point, float sin, float cos) {
    return {RotateV2(point.x, point.y, sin, cos), point.z};
}

}  // namespace MeshUnParser
}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor
