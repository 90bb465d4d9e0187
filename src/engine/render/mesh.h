#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/render/gpu/vertex.h"

namespace Tavo {

/// The bones that move one vertex, and how strongly.
struct BoneWeight {
    static constexpr int SlotCount = 4;

    static void Describe(Type<BoneWeight>& type);

    std::array<int, SlotCount> bones{};
    std::array<float, SlotCount> weights{};

    bool operator==(const BoneWeight&) const = default;
};

/// How a sub-mesh's indices are grouped: by threes or by fours.
enum class MeshTopology { Triangles, Quads };

/// Vertices and the faces between them, always readable. Every list besides the positions may be empty or short:
/// the vertices that it does not reach are white, at UV (0, 0) and unweighted.
class Mesh : public Asset {
public:
    static constexpr int UvSetCount = 4;

    static void Describe(Type<Mesh>& type);

    /// A rectangle in the x-y plane, with UVs from 0 to 1.
    static Ref<Mesh> Quad(Vector2 min, Vector2 max);
    /// A ball of diameter 1.
    static Ref<Mesh> Sphere();

    Ref<Mesh> Copy() const;
    /// Leaves no vertices and one empty sub-mesh.
    void Clear();

    int VertexCount() const { return static_cast<int>(data.vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return data.vertices; }
    /// Also recalculates the bounds.
    void SetVertices(std::vector<Vector3> value);

    /// Shaders receive the first two sets. Throws std::out_of_range for a set that does not exist.
    const std::vector<Vector2>& Uvs(int set = 0) const { return data.uvs.at(set); }
    void SetUvs(int set, std::vector<Vector2> value) { data.uvs.at(set) = std::move(value); }

    const std::vector<Color32>& Colors32() const { return data.colors; }
    void SetColors32(std::vector<Color32> value) { data.colors = std::move(value); }
    const std::vector<Vector3>& Normals() const { return data.normals; }
    void SetNormals(std::vector<Vector3> value) { data.normals = std::move(value); }
    const std::vector<Vector4>& Tangents() const { return data.tangents; }
    void SetTangents(std::vector<Vector4> value) { data.tangents = std::move(value); }
    const std::vector<BoneWeight>& BoneWeights() const { return data.boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> value) { data.boneWeights = std::move(value); }
    /// For each bone, the map from the mesh's space into the bone's.
    const std::vector<Matrix4>& BindPoses() const { return data.bindPoses; }
    void SetBindPoses(std::vector<Matrix4> value) { data.bindPoses = std::move(value); }

    /// The triangles of all sub-meshes.
    std::vector<int> Triangles() const;
    /// Makes these the one sub-mesh. Like SetIndices it throws for a broken face or a vertex that does not exist.
    void SetTriangles(std::vector<int> indices);

    int SubMeshCount() const { return static_cast<int>(data.subMeshes.size()); }
    void SetSubMeshCount(int count);
    const std::vector<int>& Indices(int subMesh) const { return data.subMeshes.at(subMesh).indices; }
    MeshTopology Topology(int subMesh) const { return data.subMeshes.at(subMesh).topology; }
    /// Adds empty sub-meshes as needed.
    void SetIndices(int subMesh, std::vector<int> indices, MeshTopology topology = MeshTopology::Triangles);
    /// A sub-mesh as triangles, whatever its topology.
    const std::vector<int>& Triangles(int subMesh) const;

    const Bounds& GetBounds() const { return data.bounds; }
    void SetBounds(const Bounds& value) { data.bounds = value; }
    void RecalculateBounds();

    /// Writes the colour and UVs of every vertex, leaving the positions to the caller.
    void FillAttributes(std::span<Vertex> vertices) const;

private:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
        std::vector<int> splitQuads;
    };

    struct Data {
        std::vector<Vector3> vertices;
        std::array<std::vector<Vector2>, UvSetCount> uvs;
        std::vector<Color32> colors;
        std::vector<Vector3> normals;
        std::vector<Vector4> tangents;
        std::vector<BoneWeight> boneWeights;
        std::vector<Matrix4> bindPoses;
        std::vector<SubMesh> subMeshes = std::vector<SubMesh>(1);
        Bounds bounds;
    };

    Data data;
};

/// The smallest box round the points; an empty one at the origin when there are none.
Bounds BoundsOf(std::span<const Vector3> points);

}  // namespace Tavo
