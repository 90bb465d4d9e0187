/*
 * Chooses how the stars of each part are laid, and builds them for parts that are contour zones.
 * CountCharacterData ranks the parts once and passes that order down through CountGroupStarData to
 * CountStars, which sends the parts that use no contour to MeshStarDataCalculator. For a zone,
 * GetDrawPoints turns the painted paths into lines in the world; CountBoned handles the skinned
 * parts, and the rigid ones share the mesh calculator's walk.
 */
#include "fireworks/stars/drawable_star_data_calculator.h"

#include <algorithm>
#include <array>

#include "drawing/contour/contour_drawable.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "fireworks/stars/mesh_star_data_calculator.h"
#include "fireworks/stars/skin.h"

namespace Tavo::Plimsy {

namespace DrawableStarDataCalculator {
namespace {

using ToolKit::ContourDrawable;

/// Paths whose ends are at most this far apart make one line.
constexpr float JoinDistance = 5;

// Traced lines do not run along mesh edges, so there are no end weights to blend between as there
// are on a border. Each star takes its weights from the mesh under it instead.
Ref<ObjectStarData> CountBoned(const StarObject& star, const DepthOrder& order, float starStep,
                               const std::vector<Polyline>& lines, const SkinnedMeshRenderer& skin) {
    if (!HasWholeSkin(skin)) return StarDataMath::NoStars(star, "it has no weighted mesh with bones");
    const Mesh& mesh = *skin.SharedMesh();
    const Transform& part = *star.transform;

    const auto data = New<BonedObjectStarData>();
    StarDataMath::InitData(*data, star);
    data->bones = skin.Bones();
    data->bindPoses = WorldBindPoses(mesh, part);
    data->parent = star.transform;

    const float z = StarDataMath::RankOf(star, order);
    for (const Polyline& line : lines) {
        // A full step counts as walked already, so that a star is due at the line's first point.
        // Starting anew for each line keeps the gap between two lines out of the spacing.
        float carried = starStep;
        for (int to = 1; to < std::ssize(line); ++to) CountPoints(*data, line, to - 1, to, z, starStep, carried);
    }
    EngineLog::Info("star: " + part.Name());
    // Needs the finished points, so it follows the walk. The bounds are moved into the world
    // because the points are there.
    data->weights = WeightsUnder(data->points, mesh, part, TransformedBounds(mesh.GetBounds(), part.LocalToWorld()));
    return data;
}

Ref<ObjectStarData> CountStars(const StarObject& star, const DepthOrder& order, float starStep) {
    // Only the first test marks a mesh part. A missing transform, or a step that is not above 0
    // (NaN included), goes the same way because the mesh calculator checks for both and gives the
    // reason.
    if (!star.useContour || !star.transform || !(starStep > 0)) {
        return MeshStarDataCalculator::CountStars(star, order, starStep);
    }
    const auto drawable = star.transform->GetComponent<ContourDrawable>();
    if (!drawable) return StarDataMath::NoStars(star, "it has no ContourDrawable");
    const std::vector<Polyline> lines = GetDrawPoints(*drawable, star.contourMeshRect, true);
    if (lines.empty()) return StarDataMath::NoStars(star, "its zone has no paths");

    if (const auto skin = star.transform->GetComponent<SkinnedMeshRenderer>()) {
        return CountBoned(star, order, starStep, lines, *skin);
    }
    // The lines are in the world already, so the matrix back into the part's space, as it is posed
    // now, serves as the bind pose.
    const NotBonedPreCalculatedData rigid{lines, star.transform, star.transform->WorldToLocal()};
    return MeshStarDataCalculator::CalculateNotBonedObjectStarData(star, order, starStep, rigid, false);
}

}  // namespace

CharacterStarData CountCharacterData(std::span<const GroupData> groups, float starStep) {
    // Ranked over all groups together, so that the depths of parts from different groups can be
    // compared.
    const DepthOrder order = StarDataMath::CountObjectsOrder(groups);
    CharacterStarData data;
    for (const GroupData& group : groups) data.groups.push_back(CountGroupStarData(group, order, starStep));
    return data;
}

GroupStarData CountGroupStarData(const GroupData& group, const DepthOrder& order, float starStep) {
    GroupStarData data{.center = StarDataMath::GetCenter(group)};
    for (const StarObject& star : group.objects) data.objects.push_back(CountStars(star, order, starStep));
    return data;
}

std::vector<Polyline> GetDrawPoints(ContourDrawable& drawable, const Rect& meshRect, bool transformByMatrix) {
    const Matrix4 toResult = transformByMatrix ? drawable.transform().LocalToWorld() : Matrix4(1);
    std::vector<Polyline> lines;
    // A zone without metadata lists no numbers.
    for (const int number : drawable.PaintPath_Indices()) {
        // Numbers start at 1 because the sign gives the direction: -3 takes the path at index 2
        // from its end to its start. The path is copied, as it is reversed and moved in place
        // below.
        Polyline path = drawable.deriv_info.Metadata()->PaintPaths.at(std::abs(number) - 1).Points;
        // Skipping empty paths also keeps every line non-empty, which `back()` and `front()` below
        // rely on.
        if (path.empty()) continue;
        if (number < 0) std::ranges::reverse(path);
        // Points are scaled by the rectangle first: with a minimum of (10, 20) and a size of (100,
        // 50), the point (0.5, 1) becomes (60, 70).
        for (Vector2& point : path)
            point = MultiplyPoint(toResult, Vector3(meshRect.Min() + meshRect.Size() * point, 0));

        // The distance is taken after the transform. A line that ends at (0, 0) and a path that
        // starts at (3, 4) are exactly 5 apart and still join.
        if (lines.empty() || Distance(lines.back().back(), path.front()) > JoinDistance) lines.emplace_back();
        lines.back().insert(lines.back().end(), path.begin(), path.end());
    }
    return lines;
}

void CountPoints(ObjectStarData& data, const Polyline& line, int a, int b, float z, float starStep, float& carried) {
    StarDataMath::WalkSegment(line.at(a), line.at(b), starStep, carried,
                              [&](Vector2 position) { data.points.emplace_back(position, z); });
}

Bounds TransformedBounds(const Bounds& bounds, const Matrix4& matrix) {
    const Vector3 min = bounds.Min(), max = bounds.Max();
    // These four corners hold each pairing of least and greatest x and y, which is enough for a
    // matrix that lets z have no effect on x and y.
    std::array corners{min, max, Vector3(min.x, max.y, max.z), Vector3(max.x, min.y, max.z)};
    for (Vector3& corner : corners) corner = {Vector2(MultiplyPoint(matrix, corner)), 0};
    return BoundsOf(corners);
}

}  // namespace DrawableStarDataCalculator

}  // namespace Tavo::Plimsy
