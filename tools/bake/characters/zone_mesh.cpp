/*
 * Builds the mesh that carries a zone's mask, over the same area that the mask covers. A stiff
 * zone becomes one quad; one with joints becomes a grid whose vertices are each weighted between
 * two neighbouring bones. PlaceAlong turns a vertex's position into a place on the chain, and
 * WeightsAt splits that place into bones and weights.
 */
#include "bake/characters/zone_mesh.h"

#include <algorithm>

#include "bake/characters/zone_mask.h"

namespace Tavo::Bake {
namespace {

constexpr float GridStep = 40;

/// Where a point lies along the chain: 0 at the first joint, 1 at the second, and so on. Every link has a say, the
/// nearer the more, so that the answer does not jump on the inside of a bend.
float PlaceAlong(const std::vector<Vector2>& joints, Vector2 point) {
    float places = 0;
    float says = 0;
    for (std::size_t link = 0; link + 1 < joints.size(); ++link) {
        const Vector2 from = joints[link];
        const Vector2 to = joints[link + 1];
        // The lower bound of 1 keeps joints that coincide from dividing by zero.
        const float along = Clamp01(Dot(point - from, to - from) / std::max(SquaredLength(to - from), 1.0f));
        // A link at distance 0 has a say of 1, one 40 units away only 2^-6, or 1/64.
        const float say = std::pow(1 + DistanceToSegment(point, from, to) / GridStep, -6.0f);
        places += say * (static_cast<float>(link) + along);
        says += say;
    }
    return places / says;
}

VertexWeights WeightsAt(const std::vector<Vector2>& joints, Vector2 point) {
    const float place = PlaceAlong(joints, point);
    // With three joints, place 2 would floor to bone 2 and leave no next bone, so it becomes bone
    // 1 with a next weight of 1.
    const int bone = std::min(FloorToInt(place), static_cast<int>(joints.size()) - 2);
    const float next = Clamp01(place - static_cast<float>(bone));
    return next > 0.5f ? VertexWeights{{bone + 1, bone}, {next, 1 - next}}
                       : VertexWeights{{bone, bone + 1}, {1 - next, next}};
}

}  // namespace

ZoneMesh MakeZoneMesh(const Zone& zone) {
    const Rect area = AreaOf(zone);
    const bool bends = !zone.joints.empty();
    const int columns = bends ? CeilToInt(area.width / GridStep) : 1;
    const int rows = bends ? CeilToInt(area.height / GridStep) : 1;

    ZoneMesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 uv = Vector2(column, row) / Vector2(columns, rows);
            mesh.uvs.push_back(uv);
            mesh.positions.push_back(area.PointAt(uv) - zone.pivot);
            // Joints are in the character's space, so the point is passed without the pivot taken
            // off.
            if (bends) mesh.skin.push_back(WeightsAt(zone.joints, area.PointAt(uv)));
            if (row == rows || column == columns) continue;

            // Each row holds columns + 1 vertices, so a single quad gives the triangles 0, 2, 3
            // and 0, 3, 1.
            const int corner = row * (columns + 1) + column;
            const int above = corner + columns + 1;
            mesh.triangles.insert(mesh.triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    return mesh;
}

}  // namespace Tavo::Bake
