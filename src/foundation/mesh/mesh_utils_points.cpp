/*
 * Gathers the points of skins, meshes, sprites and UI rectangles and folds them into boxes.
 * UpdateBounds chooses a sequence, of vertices or of box corners, and Fold runs it to its end
 * within the call. The corner overloads for components lead to the two for a plain box or
 * rectangle, once FromLocalOf has joined the component's pose to `matrix`. The caller's box and
 * count carry over between calls, so several objects can be measured into one box.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/vector_extensions.h"
#include "foundation/mesh/mesh_utils.h"
#include "foundation/mesh/skinned_mesh_helper.h"

namespace Tavo::ToolKit::MeshUtils {
namespace {

Matrix4 FromLocalOf(const Component& component, const Matrix4& matrix) {
    // The right-hand factor acts first: local to world, then world to the space of the result.
    return matrix * component.transform().LocalToWorld();
}

void Fold(const Sequence<Vector3>& points, Bounds& bounds, int& count) {
    for (const Vector3& point : points) {
        // A count of 0 means that the box holds nothing yet, so its old content is replaced and
        // cannot stretch the result. Points at x = 1 and x = 3 give first a box of no size at 1,
        // then 1..3, and a count of 2. The caller must start from 0 and pass the same count on.
        if (count++ == 0) bounds = {point, Vector3(0)};
        bounds.Encapsulate(point);
    }
}

}  // namespace

void UpdateBounds(SkinnedMeshRenderer& skin, const Matrix4& matrix, Bounds& bounds, int& count, bool useVertices,
                  int maxBones) {
    // `maxBones` matters only for vertices; the corners ignore it.
    Fold(useVertices ? SkinnedMeshHelper::IterateSkinnedVertices(skin, matrix, maxBones)
                     : IterateTransformedBoundingBoxCorners(skin, matrix),
         bounds, count);
}

void UpdateBounds(MeshFilter& filter, const Matrix4& matrix, Bounds& bounds, int& count, bool useVertices) {
    // Corners cost eight points however many vertices there are, but a box around turned corners
    // can be larger than one around the vertices themselves.
    Fold(
        useVertices ? IterateTransformedVertices(filter, matrix) : IterateTransformedBoundingBoxCorners(filter, matrix),
        bounds, count);
}

void UpdateBounds(SpriteRenderer& renderer, const Matrix4& matrix, Bounds& bounds, int& count, bool useVertices) {
    Fold(useVertices ? IterateTransformedVertices(renderer, matrix)
                     : IterateTransformedBoundingBoxCorners(renderer, matrix),
         bounds, count);
}

void UpdateBounds(RectTransform& rectangle, const Matrix4& matrix, Bounds& bounds, int& count) {
    Fold(IterateTransformedBoundingBoxCorners(rectangle, matrix), bounds, count);
}

Sequence<Vector3> IterateTransformedBoundingBoxCorners(const Bounds& bounds, const Matrix4& matrix) {
    // NOLINTNEXTLINE(*-capturing-lambda-coroutines): a sequence keeps its recipe alive.
    return Sequence<Vector3>([=]() -> Generator<Vector3> {
        // The bits of `corner` choose the maximum on x, y and z. GetVertex only asks whether an
        // index is above 0, so 4 and 2 serve as well as 1: corner 5 is max x, min y, max z.
        for (int corner = 0; corner < 8; ++corner) {
            co_yield MultiplyPoint(matrix, VectorExtensions::GetVertex(bounds, corner & 4, corner & 2, corner & 1));
        }
    });
}

Sequence<Vector3> IterateTransformedBoundingBoxCorners(const Rect& rect, const Matrix4& matrix) {
    // NOLINTNEXTLINE(*-capturing-lambda-coroutines): a sequence keeps its recipe alive.
    return Sequence<Vector3>([=]() -> Generator<Vector3> {
        for (int corner = 0; corner < 4; ++corner) {
            // Two bits are enough here, and the rectangle lies at z = 0: corner 1 is min x, max y.
            co_yield MultiplyPoint(matrix, Vector3(VectorExtensions::GetVertex(rect, corner & 2, corner & 1), 0));
        }
    });
}

Sequence<Vector3> IterateTransformedBoundingBoxCorners(SkinnedMeshRenderer& skin, const Matrix4& matrix) {
    // An empty sequence adds no points, so Fold leaves the box and the count as they were.
    if (!skin.SharedMesh()) return {};
    return IterateTransformedBoundingBoxCorners(skin.LocalBounds(), FromLocalOf(skin, matrix));
}

Sequence<Vector3> IterateTransformedBoundingBoxCorners(MeshFilter& filter, const Matrix4& matrix) {
    if (!filter.SharedMesh()) return {};
    return IterateTransformedBoundingBoxCorners(filter.SharedMesh()->GetBounds(), FromLocalOf(filter, matrix));
}

Sequence<Vector3> IterateTransformedBoundingBoxCorners(SpriteRenderer& renderer, const Matrix4& matrix) {
    if (!renderer.GetSprite()) return {};
    return IterateTransformedBoundingBoxCorners(renderer.GetSprite()->GetBounds(), FromLocalOf(renderer, matrix));
}

Sequence<Vector3> IterateTransformedBoundingBoxCorners(RectTransform& rectangle, const Matrix4& matrix) {
    // Needs no test for missing content, as the rectangle belongs to the component itself.
    return IterateTransformedBoundingBoxCorners(rectangle.LocalRect(), FromLocalOf(rectangle, matrix));
}

Sequence<Vector3> IterateTransformedVertices(MeshFilter& filter, const Matrix4& matrix) {
    // NOLINTNEXTLINE(*-capturing-lambda-coroutines): a sequence keeps its recipe alive.
    return Sequence<Vector3>([filter = Ref<MeshFilter>(filter), matrix]() -> Generator<Vector3> {
        // Holding the mesh here keeps the walk on the same one even if the filter is given another
        // meanwhile.
        const Ref<Mesh> mesh = filter ? filter->SharedMesh() : nullptr;
        if (!mesh) co_return;
        // Worked out once per walk, so that all points share one pose even if the object moves
        // between two steps.
        const Matrix4 toResult = FromLocalOf(*filter, matrix);
        for (int i = 0; i < mesh->VertexCount(); ++i) co_yield MultiplyPoint(toResult, mesh->Vertices()[i]);
    });
}

Sequence<Vector3> IterateTransformedVertices(SpriteRenderer& renderer, const Matrix4& matrix) {
    // NOLINTNEXTLINE(*-capturing-lambda-coroutines): a sequence keeps its recipe alive.
    return Sequence<Vector3>([renderer = Ref<SpriteRenderer>(renderer), matrix]() -> Generator<Vector3> {
        // Tested inside the recipe, so a sprite set after the sequence was made is still found.
        if (!renderer || !renderer->GetSprite()) co_return;
        const Matrix4 toResult = FromLocalOf(*renderer, matrix);
        for (const Vector2& vertex : renderer->GetSprite()->Vertices())
            co_yield MultiplyPoint(toResult, Vector3(vertex, 0));
    });
}

}  // namespace Tavo::ToolKit::MeshUtils
