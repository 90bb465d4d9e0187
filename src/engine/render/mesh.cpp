/*
 * Stores vertices, their attributes and the faces of each sub-mesh, and builds the ready-made quad
 * and sphere. Faces set through SetIndices are checked against the current vertex count, so
 * vertices have to be set first. Quads are kept as given and also split into triangles at once, so
 * that Triangles can return a reference without any work. Setting vertices refreshes the bounds as
 * well.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tavo {
namespace {

constexpr int SphereRings = 8;
constexpr int SphereSectors = 16;

// Both exceptions derive from std::logic_error, which the check after reading relies on. An empty
// list passes.
void CheckFaces(std::span<const int> indices, MeshTopology topology, int vertexCount) {
    if (indices.size() % (topology == MeshTopology::Quads ? 4 : 3) != 0) {
        throw std::invalid_argument(fmt::format("{} indices do not make whole faces", indices.size()));
    }
    for (const int index : indices) {
        if (index < 0 || index >= vertexCount) {
            throw std::out_of_range(fmt::format("A face names vertex {} of {}", index, vertexCount));
        }
    }
}

// The length must be a multiple of four, or the last step reads past the end; SetIndices checks
// this beforehand.
std::vector<int> SplitQuads(std::span<const int> quads) {
    std::vector<int> triangles;
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        for (const int corner : QuadIndices) triangles.push_back(quads[first + corner]);
    }
    return triangles;
}

template <class T>
T EntryOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

void BoneWeight::Describe(Type<BoneWeight>& type) {
    type.Field("bones", &BoneWeight::bones).Field("weights", &BoneWeight::weights);
}

void Mesh::Describe(Type<Mesh>& type) {
    // The set number is captured by value because the accessors outlive this call.
    const auto uvSet = [&](std::string_view name, int set) {
        type.Property(
            name, [set](Mesh& mesh) { return mesh.Uvs(set); },
            [set](Mesh& mesh, std::vector<Vector2> uvs) { mesh.SetUvs(set, std::move(uvs)); });
    };
    type.Property("vertices", &Mesh::Vertices, &Mesh::SetVertices);
    uvSet("uv", 0);
    uvSet("uv1", 1);
    // Triangles are stored as one list, so several sub-meshes come back as one and quads come back
    // split. The setter bypasses SetIndices because the faces are checked in AfterRead, once the
    // vertices are in place too.
    type.Property("colors", &Mesh::Colors32, &Mesh::SetColors32)
        .Property("boneWeights", &Mesh::BoneWeights, &Mesh::SetBoneWeights)
        .Property("bindPoses", &Mesh::BindPoses, &Mesh::SetBindPoses)
        .Property(
            "triangles", [](Mesh& mesh) { return mesh.Triangles(); },
            [](Mesh& mesh, std::vector<int> indices) { mesh.data.subMeshes = {{std::move(indices)}}; })
        .AfterRead([](Mesh& mesh) {
            try {
                CheckFaces(mesh.Triangles(), MeshTopology::Triangles, mesh.VertexCount());
            } catch (const std::logic_error& error) {
                throw FormatError(error.what());
            }
        });
}

Ref<Mesh> Mesh::Quad(Vector2 min, Vector2 max) {
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetName("Quad");
    mesh->SetVertices({{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}});
    mesh->SetUvs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // This has to follow SetVertices, since the indices are checked against the vertex count.
    mesh->SetTriangles({QuadIndices.begin(), QuadIndices.end()});
    return mesh;
}

Ref<Mesh> Mesh::Sphere() {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> quads;
    for (int ring = 0; ring <= SphereRings; ++ring) {
        // Sector 16 lies on top of sector 0 but has u = 1 instead of 0, so the texture closes at
        // the seam. This makes 9 * 17 = 153 vertices.
        for (int sector = 0; sector <= SphereSectors; ++sector) {
            const Vector2 uv = uvs.emplace_back(Vector2(sector, ring) / Vector2(SphereSectors, SphereRings));
            // Ring 0 is the bottom pole with radius 0, ring 4 the equator with radius 0.5 and y =
            // 0.
            const float radius = std::sin(uv.y * Pi) / 2;
            vertices.emplace_back(radius * std::cos(uv.x * 2 * Pi), -std::cos(uv.y * Pi) / 2,
                                  radius * std::sin(uv.x * 2 * Pi));
            // The last ring and the last sector only close the quads that begin before them.
            if (ring == SphereRings || sector == SphereSectors) continue;
            // Ring 1, sector 2 is vertex 19, and its quad is 19, 36, 37, 20.
            const int here = ring * (SphereSectors + 1) + sector;
            quads.insert(quads.end(), {here, here + SphereSectors + 1, here + SphereSectors + 2, here + 1});
        }
    }
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetName("Sphere");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUvs(0, std::move(uvs));
    mesh->SetTriangles(SplitQuads(quads));
    return mesh;
}

Ref<Mesh> Mesh::Copy() const {
    const Ref<Mesh> copy = New<Mesh>();
    copy->SetName(Name());
    copy->data = data;
    return copy;
}

void Mesh::Clear() { data = Data(); }

void Mesh::SetVertices(std::vector<Vector3> value) {
    data.vertices = std::move(value);
    // This overwrites bounds given through SetBounds, so custom bounds must be set after the
    // vertices.
    RecalculateBounds();
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    // The two calls may be paired as begin and end only because Triangles(i) returns a reference
    // to the same stored list.
    for (int i = 0; i < SubMeshCount(); ++i) all.insert(all.end(), Triangles(i).begin(), Triangles(i).end());
    return all;
}

const std::vector<int>& Mesh::Triangles(int subMesh) const {
    const SubMesh& part = data.subMeshes.at(subMesh);
    return part.topology == MeshTopology::Quads ? part.splitQuads : part.indices;
}

void Mesh::SetTriangles(std::vector<int> indices) {
    // Setting comes first: if the indices are rejected, the other sub-meshes are still there.
    SetIndices(0, std::move(indices));
    SetSubMeshCount(1);
}

void Mesh::SetSubMeshCount(int count) {
    // A negative count would turn into a huge size in resize.
    if (count < 0) throw std::out_of_range("A mesh cannot have fewer than no sub-meshes");
    data.subMeshes.resize(count);
}

void Mesh::SetIndices(int subMesh, std::vector<int> indices, MeshTopology topology) {
    // Checked before anything changes, so a throw here leaves the mesh as it was.
    CheckFaces(indices, topology, VertexCount());
    if (subMesh >= SubMeshCount()) SetSubMeshCount(subMesh + 1);
    SubMesh& part = data.subMeshes.at(subMesh);
    // The split must be made before the indices are moved away.
    part.splitQuads = topology == MeshTopology::Quads ? SplitQuads(indices) : std::vector<int>();
    part.indices = std::move(indices);
    part.topology = topology;
}

void Mesh::RecalculateBounds() { data.bounds = BoundsOf(data.vertices); }

void Mesh::FillAttributes(std::span<Vertex> vertices) const {
    // The caller's span sets the count, and lists that are shorter fall back to the defaults entry
    // by entry.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].color = EntryOr(data.colors, i, Vertex().color);
        vertices[i].uv = EntryOr(data.uvs[0], i, Vector2(0));
        vertices[i].uv1 = EntryOr(data.uvs[1], i, Vector2(0));
    }
}

Bounds BoundsOf(std::span<const Vector3> points) {
    // Without points there is no front() to start from.
    if (points.empty()) return {};
    Vector3 min = points.front();
    Vector3 max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace Tavo
