/*
 * Turns a cell number into four texture coordinates and writes them to channel 0 of the quad's own
 * mesh on creation. Fields changed later show only after another call to `RecalculateOfUvs`.
 */
#include "fireworks/tools/uv_quad_mover.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace Tavo::Plimsy {

void UvQuadMover::Describe(Type<UvQuadMover>& type) {
    type.Field("QuadOrder", &UvQuadMover::QuadOrder)
        .Field("UvScale", &UvQuadMover::UvScale)
        .Field("quadsCount", &UvQuadMover::quadsCount);
}

void UvQuadMover::WhenCreated() { RecalculateOfUvs(*GetComponent<MeshFilter>()->OwnMesh()); }

void UvQuadMover::RecalculateOfUvs(Mesh& mesh) const {
    const auto uvs = CalculateUvs();
    mesh.SetUvs(0, {uvs.begin(), uvs.end()});
}

std::array<Vector2, 4> UvQuadMover::CalculateUvs() const {
    const int side = std::max(quadsCount, 1);
    const int cell = Clamp(QuadOrder, 0, side * side - 1);
    const float cellSize = 1 / static_cast<float>(side);
    // With `quadsCount` 2, cell 3 is column 1, row 1, centred on (0.75, 0.75); a `UvScale` of 1
    // then spans 0.5 to 1.
    const Vector2 center = (Vector2(cell % side, cell / side) + 0.5f) * cellSize;
    const float half = UvScale * cellSize / 2;
    return {center - half, center + Vector2(half, -half), center + Vector2(-half, half), center + half};
}

}  // namespace Tavo::Plimsy
