/*
 * Finds which bones should move a point that lies on a skinned mesh, and prepares the matrices
 * that move it. `WeightsUnder` takes the mesh's vertices into the world, sorts the triangles into
 * a `TriangleGrid`, and blends the corner weights of the triangle under each point. `PoseBones`
 * later joins the bones' present places with bind poses, which `WorldBindPoses` has made fit for
 * world points. `HasWholeSkin` belongs before all of this, since the other functions follow bone
 * and vertex indices without a check of their own.
 */
#include "fireworks/stars/skin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_log.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Tavo::Plimsy {
namespace {

/// Sorts triangles into n x n cells, so that a point is tested against a few only.
class TriangleGrid {
public:
    static constexpr int MostIndicesWithoutGrid = 300;

    // Lists a triangle in each cell that the box round its corners touches. That may be more cells
    // than it covers, but the cell of a point inside it is among them.
    TriangleGrid(std::span<const Vector3> vertices, std::span<const int> indices, const Bounds& bounds)
        : side(SideFor(static_cast<int>(indices.size()))),
          origin(bounds.Min()),
          cellSize(Vector2(bounds.Size()) * Slack / static_cast<float>(side)),
          cells(static_cast<std::size_t>(side * side)) {
        // Offsets are added in rising order, so a cell keeps the order of the index list and the
        // first hit is the same as without a grid. Left-over indices that make no full triangle
        // are passed over.
        for (std::size_t offset = 0; offset + 2 < indices.size(); offset += 3) {
            const glm::ivec2 a = CellOf(vertices[indices[offset]]), b = CellOf(vertices[indices[offset + 1]]),
                             c = CellOf(vertices[indices[offset + 2]]);
            const glm::ivec2 min = glm::min(a, glm::min(b, c)), max = glm::max(a, glm::max(b, c));
            for (int y = min.y; y <= max.y; ++y) {
                for (int x = min.x; x <= max.x; ++x) cells[y * side + x].push_back(offset);
            }
        }
    }

    /// Where in the index list the triangles begin that may hold the point, in order.
    std::span<const std::size_t> Near(Vector2 point) const {
        // A point outside the box gets the nearest border cell. That does no harm, as the caller
        // still tests each triangle.
        const glm::ivec2 cell = CellOf(point);
        return cells[cell.y * side + cell.x];
    }

private:
    // Ten triangles to a cell on average: 3000 indices give 3000 / 30 = 100 cells, so a side of
    // 10.
    static constexpr int IndicesPerCell = 30;
    // Keeps the far edge of the box inside the last cell: with a side of 10 it lies at 10 / 1.01 =
    // 9.9 cells, not at 10.
    static constexpr float Slack = 1.01f;

    static int SideFor(int indexCount) {
        return indexCount > MostIndicesWithoutGrid ? ToInt(std::sqrt(indexCount / IndicesPerCell)) : 1;
    }

    glm::ivec2 CellOf(Vector2 point) const {
        const Vector2 cell = (point - origin) / cellSize;
        return {Clamp(ToInt(cell.x), 0, side - 1), Clamp(ToInt(cell.y), 0, side - 1)};
    }

    // Must stay declared before `cellSize` and `cells`, which are initialised from it.
    int side;
    Vector2 origin;
    Vector2 cellSize;
    std::vector<std::vector<std::size_t>> cells;
};

}  // namespace

bool HasWholeSkin(const SkinnedMeshRenderer& renderer) {
    const Mesh* mesh = renderer.SharedMesh().Get();
    const auto& bones = renderer.Bones();
    if (!mesh || mesh->VertexCount() == 0 || mesh->BoneWeights().size() != mesh->Vertices().size()) return false;
    // Surplus bind poses do no harm, but `PoseBones` needs one for each bone.
    if (mesh->BindPoses().size() < bones.size()) return false;
    // Bones that no vertex uses count too, because `PoseBones` reads them all.
    if (std::ranges::any_of(bones, [](const Ref<Transform>& bone) { return !bone; })) return false;
    return std::ranges::all_of(mesh->BoneWeights(), [&](const BoneWeight& vertex) {
        for (int slot = 0; slot < BoneWeight::SlotCount; ++slot) {
            // Slot 0 is read by the blending and posing code even at weight 0, so its bone must
            // exist. The other slots may hold any index while their weight is 0.
            const bool read = slot == 0 || vertex.weights[slot] != 0;
            if (read && (vertex.bones[slot] < 0 || vertex.bones[slot] >= std::ssize(bones))) return false;
        }
        return true;
    });
}

std::vector<Vector3> WorldVertices(const Mesh& mesh, const Transform& part) {
    std::vector<Vector3> vertices = mesh.Vertices();
    for (Vector3& vertex : vertices) vertex = part.TransformPoint(vertex);
    return vertices;
}

std::vector<Matrix4> WorldBindPoses(const Mesh& mesh, const Transform& part) {
    const Matrix4 toPart = part.WorldToLocal();
    std::vector<Matrix4> poses = mesh.BindPoses();
    // The right-hand factor acts first: a world point goes into the part's space, and from there
    // into the bone's.
    for (Matrix4& pose : poses) pose *= toPart;
    return poses;
}

void PoseBones(const std::vector<Ref<Transform>>& bones, const std::vector<Matrix4>& bindPoses,
               std::vector<Matrix4>& frameMatrix) {
    frameMatrix.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) frameMatrix[i] = bones[i]->LocalToWorld() * bindPoses.at(i);
}

// The list must not be empty, or the answer 0 names no vertex.
std::size_t NearestVertex(std::span<const Vector3> vertices, Vector2 point) {
    const auto distance = [point](Vector3 vertex) { return SquaredLength(Vector2(vertex) - point); };
    return std::ranges::min_element(vertices, {}, distance) - vertices.begin();
}

std::vector<StarBW> WeightsUnder(std::span<const Vector3> points, const Mesh& mesh, const Transform& part,
                                 const Bounds& bounds) {
    const std::vector<Vector3> vertices = WorldVertices(mesh, part);
    const std::vector<int> indices = mesh.Triangles();
    const std::vector<BoneWeight>& skin = mesh.BoneWeights();
    // One flip in x or y turns the winding round, and two cancel out: scale (-1, 1) is mirrored,
    // (-1, -1) is only a half turn.
    const bool mirrored = part.WorldScale().x * part.WorldScale().y < 0;
    const TriangleGrid grid(vertices, indices, bounds);
    if (std::ssize(indices) > TriangleGrid::MostIndicesWithoutGrid && !mirrored) {
        EngineLog::Info("CountBwList: " + std::to_string(points.size()));
    }

    const auto weightsAt = [&](Vector2 point) {
        for (const std::size_t offset : grid.Near(point)) {
            const int i = indices[offset], j = indices[offset + 1], k = indices[offset + 2];
            const Vector2 a = vertices[i], b = vertices[j], c = vertices[k];
            // The test accepts clockwise triangles only, so two corners change places when
            // mirrored. The factors below use areas without sign and keep the order a, b, c, which
            // must match i, j, k.
            if (!BWInterpolator::PointInTriangle2(point, a, mirrored ? c : b, mirrored ? b : c)) continue;
            const Vector3 factors = BWInterpolator::InterpolateTriangle(a, b, c, point);
            return BWInterpolator::InterpolateBW(skin.at(i), skin.at(j), skin.at(k), factors);
        }
        // Reached for points beside the mesh, and for those exactly on an edge, which the strict
        // test refuses. The vertex's weights are taken as they are, neither sorted nor scaled.
        return StarBW(skin.at(NearestVertex(vertices, point)));
    };
    std::vector<StarBW> weights;
    std::ranges::transform(points, std::back_inserter(weights), weightsAt);
    return weights;
}

}  // namespace Tavo::Plimsy
