/*
 * Builds one-quad meshes and objects that show them. The overloads for a box first flatten it with
 * SpriteRect and go on as for a rectangle; Sprite calls SpriteMesh, which calls SetSpriteMesh.
 * Positions and UVs both take their order from Corners, so equal indices keep a picture upright
 * and different ones turn it by quarter turns.
 */
#include "foundation/mesh/mesh_sprite_helper.h"

#include <algorithm>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Tavo::ToolKit::MeshSpriteHelper {
namespace {

std::vector<Vector2> Corners(const Rect& rect, int startIndex) {
    std::vector<Vector2> corners{rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
    // Rotates to the right, so the minimum corner lands at startIndex: 1 gives the order (max x,
    // min y), min, (min x, max y), max. The mask also wraps negative indices, -1 becoming 3.
    std::ranges::rotate(corners, corners.end() - (startIndex & 3));
    return corners;
}

/// Takes (x, y, z) to (x, 0, y + z).
Matrix4 LayingFlat() {
    Matrix4 matrix(1);
    matrix[1] = Vector4(Axis::Forward, 0);
    return matrix;
}

}  // namespace

void SetSpriteMesh(Mesh& mesh, const std::optional<Matrix4>& matrix, const Rect& position, int positionIndex,
                   std::optional<Rect> uv0, int iuv0Index, std::optional<Rect> uv1, int iuv1Index,
                   std::optional<Rect> uv2, int iuv2Index) {
    const auto turned = [&](Vector3 vector) { return matrix ? MultiplyVector(*matrix, vector) : vector; };
    // Sized beforehand because the transform writes over elements and does not add any.
    std::vector<Vector3> vertices(4);
    std::ranges::transform(Corners(position, positionIndex), vertices.begin(),
                           [&](Vector2 corner) { return turned({corner, 0}); });

    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::vector<Vector3>(4, turned(Axis::Back)));
    if (uv0) mesh.SetUvs(0, Corners(*uv0, iuv0Index));
    if (uv1) mesh.SetUvs(1, Corners(*uv1, iuv1Index));
    if (uv2) mesh.SetUvs(2, Corners(*uv2, iuv2Index));
    // The vertices go round the rectangle whatever the index, so these two triangles always fill
    // it with the same winding. An odd positionIndex only splits it along the other diagonal.
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
}

Rect SpriteRect(const Bounds& bounds, bool horizontal) {
    // The component that serves as the rectangle's y: z when lying flat, else y. The box's place
    // on the remaining axis is dropped.
    const int up = horizontal ? 2 : 1;
    return {bounds.Min().x, bounds.Min()[up], bounds.Size().x, bounds.Size()[up]};
}

Ref<Mesh> SpriteMesh(const Rect& rect, bool horizontal) {
    const auto mesh = New<Mesh>();
    SetSpriteMesh(*mesh, horizontal ? std::optional(LayingFlat()) : std::nullopt, rect, 0, Rect{0, 0, 1, 1});
    return mesh;
}

Ref<Mesh> SpriteMesh(const Bounds& bounds, bool horizontal) {
    return SpriteMesh(SpriteRect(bounds, horizontal), horizontal);
}

Ref<SceneObject> Sprite(const Rect& rect, bool horizontal) {
    const Ref<SceneObject> object = SceneObject::Create("sprite");
    object->AddComponent<MeshRenderer>();
    object->AddComponent<MeshFilter>()->SetSharedMesh(SpriteMesh(rect, horizontal));
    return object;
}

Ref<SceneObject> Sprite(const Bounds& bounds, bool horizontal) {
    return Sprite(SpriteRect(bounds, horizontal), horizontal);
}

Rect SpriteSubregion(const Rect& bounds, const Rect& region, Vector2 size) {
    // Both sides of `size` must be non-zero. With bounds at x = 10 and 2 wide, a region from pixel
    // 32, 32 wide, in a picture of 64 starts at 10 + 2 * 0.5 = 11 and is 1 wide.
    return Rect::FromPositionSize(bounds.Position() + bounds.Size() * (region.Position() / size),
                                  bounds.Size() * (region.Size() / size));
}

Rect SpriteSubregion(const Bounds& bounds, const Rect& region, Vector2 size, bool horizontal) {
    return SpriteSubregion(SpriteRect(bounds, horizontal), region, size);
}

}  // namespace Tavo::ToolKit::MeshSpriteHelper
