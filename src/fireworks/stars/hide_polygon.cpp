/*
 * Places hide polygons in the world and tests points against them. CalculatePolygon moves each
 * outline by its bones if it is boned, and otherwise by its transform; PointHided takes the placed
 * outlines, so they must be placed again after the character moves. A boned polygon needs both
 * SetBones and CalculateWeights first, and new weights whenever points are added, since Place
 * looks up one weight for each point.
 */
#include "fireworks/stars/hide_polygon.h"

#include <algorithm>

#include "engine/physics/colliders_2d.h"
#include "fireworks/stars/skin.h"

namespace Tavo::Plimsy {
namespace {

// Counts the edges that a ray from `p` towards greater x crosses; an odd count means inside. In a
// square from (0, 0) to (4, 4), the ray from (1, 1) crosses only the side at x = 4.
bool Contains(const Polyline& polygon, Vector2 p) {
    bool inside = false;
    // For an empty polygon `j` wraps round to a huge value, but the loop then never runs.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i], b = polygon[j];
        // The first test fails for level edges, which keeps the division from having a zero
        // divisor.
        if ((p.y < b.y) != (p.y < a.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

void Place(HidePolygonData& source, Polyline& placed) {
    placed.resize(source.points.size());
    if (source.boned) PoseBones(source.bones, source.bindPoses, source.frameMatrix);
    const Matrix4 toWorld = source.transform ? source.transform->LocalToWorld() : Matrix4(1);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Vector3 point(source.points[i], 0);
        placed[i] = source.boned ? BWMath::CalculatePos(source.weights.at(i), source.frameMatrix, point)
                                 : MultiplyPoint(toWorld, point);
    }
}

}  // namespace

void HidePolygonData::Describe(Type<HidePolygonData>& type) {
    type.Field("transform", &HidePolygonData::transform).Field("points", &HidePolygonData::points);
}

void HidePolygonData::GetFromPolygonCollider() {
    if (!transform) return;
    if (const auto collider = transform->GetComponent<PolygonCollider>()) points = collider->points;
}

void HidePolygonData::SetBones(std::vector<Ref<Transform>> newBones, std::vector<Matrix4> newBindPoses) {
    boned = true;
    bones = std::move(newBones);
    bindPoses = std::move(newBindPoses);
    frameMatrix.resize(bindPoses.size());
}

void HidePolygonData::CalculateWeights(std::span<const Vector3> vertices, const std::vector<BoneWeight>& boneWeights) {
    weights.clear();
    for (const Vector2& point : points) weights.emplace_back(boneWeights.at(NearestVertex(vertices, point)));
}

void TriangleMath::CalculatePolygon(std::vector<Polyline>& polygons, std::span<HidePolygonData> hidePolygons) {
    // A caller that passes the same vector each frame lets the outlines reuse their storage.
    polygons.resize(hidePolygons.size());
    for (std::size_t i = 0; i < polygons.size(); ++i) Place(hidePolygons[i], polygons[i]);
}

bool PointHider::PointHided(Vector2 point, std::span<const Polyline> polygons) {
    return std::ranges::any_of(polygons, [point](const Polyline& polygon) { return Contains(polygon, point); });
}

}  // namespace Tavo::Plimsy
