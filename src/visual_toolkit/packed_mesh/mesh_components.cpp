/*
 * Ties packed and mirrored meshes to the life of scene objects. A container takes its share of the
 * mesh cache when it is created and gives it back when it is destroyed, while the mirror makes a
 * separate copy outside the cache.
 */
#include "visual_toolkit/packed_mesh/mesh_components.h"

#include "engine/render/mesh_renderer.h"
#include "visual_toolkit/packed_mesh/mesh_unparser.h"

namespace Tavo::ToolKit::SvgComponentsAndCompressor {

void BytesLinkContainer::Describe(Type<BytesLinkContainer>& type) {
    type.Field("link", &BytesLinkContainer::link)
        .Field("mirror", &BytesLinkContainer::mirror)
        .Field("render", &BytesLinkContainer::render)
        .Field("optimalAngle", &BytesLinkContainer::optimalAngle);
}

void BytesLinkContainer::WhenCreated() { MeshUnParser::Unpack(*this); }
// The cache entry is found again by link, mirror and render, so these must not change after
// creation.
void BytesLinkContainer::WhenDestroyed() { MeshUnParser::Decrement(*this); }

void InstanceMeshMirror::Describe(Type<InstanceMeshMirror>& type) {
    type.Field("origMesh", &InstanceMeshMirror::origMesh)
        .Method("MirrorMesh", &InstanceMeshMirror::MirrorMesh)
        .Method("MirrorMeshTransform", &InstanceMeshMirror::MirrorMeshTransform);
}

void InstanceMeshMirror::WhenCreated() {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (filter && !filter->SharedMesh()) MirrorMesh();
}

void InstanceMeshMirror::MirrorMesh() {
    if (origMesh) GetComponent<MeshFilter>()->SetSharedMesh(MeshUnParser::MirrorMesh(*origMesh));
}

void InstanceMeshMirror::MirrorMeshTransform() {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    // MirrorMesh replaces the filter's mesh, so the unmirrored one is kept first as its source.
    if (filter && !origMesh) origMesh = filter->SharedMesh();
    if (!filter || !origMesh) return;
    MirrorMesh();
    // The two reflections cancel out: a vertex at x = 3 moves to -3, and the scale brings it back
    // to 3.
    transform().SetLocalScale(transform().LocalScale() * Vector3(-1, 1, 1));
}

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor
