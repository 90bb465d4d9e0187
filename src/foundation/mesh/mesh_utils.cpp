/*
 * Measures the boxes of vertices and UVs, works out where a whole texture would lie, and copies
 * meshes. The overloads for a mesh pass its arrays to those for spans, and FullUVRect combines
 * both measurements.
 */
#include "foundation/mesh/mesh_utils.h"

#include "engine/render/mesh.h"
#include "foundation/math/vector_extensions.h"

namespace Tavo::ToolKit::MeshUtils {

Bounds CalculateBounds(std::span<const Vector3> vertices) { return BoundsOf(vertices); }

Bounds CalculateBounds(const Mesh& mesh) { return CalculateBounds(mesh.Vertices()); }

Rect CalculateUVBounds(std::span<const Vector2> uv) {
    if (uv.empty()) return {};
    // Starts from a real point, since starting from zero would pull the origin into the result.
    Vector2 min = uv.front();
    Vector2 max = uv.front();
    for (const Vector2& point : uv) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Rect CalculateUVBounds(const Mesh& mesh, int uvSet) {
    return uvSet >= 0 && uvSet < Mesh::UvSetCount ? CalculateUVBounds(mesh.Uvs(uvSet)) : Rect();
}

Rect FullUVRect(const Ref<Mesh>& mesh) {
    if (!mesh) return {};
    const Rect uv = CalculateUVBounds(*mesh);
    // Guards the division below: UVs that are flat on either axis give no scale.
    if (VectorExtensions::Min(uv.Size()) <= SmallestFloat) return {};

    const Rect area = VectorExtensions::ToRect(CalculateBounds(*mesh));
    const Vector2 unitsPerUv = area.Size() / uv.Size();
    // Extends the area by the UV range it lacks. UVs 0.25..0.75 over 0..10 make 20 units per UV,
    // so the result runs from 0 - 5 to 10 + 5. This takes UVs to grow along x and y.
    return Rect::FromMinMax(area.Min() - uv.Min() * unitsPerUv, area.Max() + (1.0f - uv.Max()) * unitsPerUv);
}

void CopyMesh(const Mesh& source, Mesh& destination) {
    // Without this, Clear would empty the source before it is read.
    if (&source == &destination) return;
    destination.Clear();
    destination.SetVertices(source.Vertices());
    destination.SetNormals(source.Normals());
    destination.SetTangents(source.Tangents());
    destination.SetBoneWeights(source.BoneWeights());
    destination.SetBindPoses(source.BindPoses());
    destination.SetColors32(source.Colors32());
    for (int set = 0; set < Mesh::UvSetCount; ++set) destination.SetUvs(set, source.Uvs(set));
    for (int i = 0; i < source.SubMeshCount(); ++i) destination.SetIndices(i, source.Indices(i), source.Topology(i));
    // Takes over the source's own box, which need not be the one its vertices would give.
    destination.SetBounds(source.GetBounds());
}

}  // namespace Tavo::ToolKit::MeshUtils
