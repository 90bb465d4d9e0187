/*
 * Walks lines in the world at a fixed step and leaves a star at each stop. CountStars turns away a
 * missing part or a bad step and picks the skinned or the rigid way; each of these gathers the
 * mesh's border loops as lines, and the Calculate functions make the stars.
 * DrawableStarDataCalculator enters at CalculateNotBonedObjectStarData with lines of its own.
 * Points and bind poses are both taken from the part's pose at the time of the count, so they must
 * be gathered together.
 */
#include "fireworks/stars/mesh_star_data_calculator.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "fireworks/stars/sides_calculator.h"
#include "fireworks/stars/skin.h"

namespace Tavo::Plimsy {

namespace MeshStarDataCalculator {
namespace {

/// A star on the segment between two points of a line.
struct StarOnLine {
    // The place of the star; its depth is added later from the part's rank.
    Vector2 position;
    // Indices instead of points, so that the weights stored under the same indices can be found.
    std::size_t line, from, to;
};

void WalkLines(const StarObject& star, const std::vector<Polyline>& lines, float starStep, bool closed,
               FunctionRef<void(const StarOnLine&)> addStar) {
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // For a mesh, the number of a line is the place of its loop in what CountsSides returns,
        // so the choice of parts depends on that order.
        if (!star.UsesMeshPart(static_cast<int>(line))) continue;
        const Polyline& points = lines[line];
        // Kept across the corners of a line, so that the spacing follows the whole line. With a
        // step of 3 and segments of length 4, stars fall at 0 and 3 on the first segment and at 2
        // on the second.
        float carried = starStep;
        // Four points give four segments when closed, the last from 3 back to 0, and three when
        // open. Adding 1 on the left, and not subtracting it from the unsigned size, keeps an
        // empty open line from wrapping round.
        for (std::size_t from = 0; from + (closed ? 0 : 1) < points.size(); ++from) {
            const std::size_t to = (from + 1) % points.size();
            StarDataMath::WalkSegment(points[from], points[to], starStep, carried,
                                      [&](Vector2 position) { addStar({position, line, from, to}); });
        }
    }
}

/// For each loop, what the vertices along it hold.
template <class Result, class Value>
std::vector<std::vector<Result>> AlongLoops(const std::vector<BorderLoop>& loops, const std::vector<Value>& byVertex) {
    std::vector<std::vector<Result>> lines;
    for (const BorderLoop& loop : loops) {
        std::vector<Result>& line = lines.emplace_back();
        // An edge gives only its start, as its end is the start of the next one. A loop of four
        // edges gives four values, and the walk has to close the line itself.
        for (const BorderEdge edge : loop) line.emplace_back(byVertex.at(edge.from));
    }
    return lines;
}

}  // namespace

CharacterStarData CountCharacterData(std::span<const GroupData> groups, float starStep) {
    const DepthOrder order = StarDataMath::CountObjectsOrder(groups);
    CharacterStarData data;
    for (const GroupData& group : groups) data.groups.push_back(CountGroupStarData(group, order, starStep));
    return data;
}

GroupStarData CountGroupStarData(const GroupData& group, const DepthOrder& order, float starStep) {
    GroupStarData data{.center = StarDataMath::GetCenter(group)};
    // This is the CountStars of this namespace, so entering here lays stars by the mesh even for
    // parts with `useContour` set.
    for (const StarObject& star : group.objects) data.objects.push_back(CountStars(star, order, starStep));
    return data;
}

Ref<ObjectStarData> CountStars(const StarObject& star, const DepthOrder& order, float starStep) {
    if (!star.transform) return StarDataMath::NoStars(star, "the part is missing");
    // Written as a negation so that NaN is turned away as well.
    if (!(starStep > 0)) return StarDataMath::NoStars(star, "starStep must be above 0");
    return star.transform->GetComponent<SkinnedMeshRenderer>() ? CountStarsBoned(star, order, starStep)
                                                               : CountStarsNotBoned(star, order, starStep);
}

Ref<ObjectStarData> CountStarsBoned(const StarObject& star, const DepthOrder& order, float starStep) {
    const auto skin = star.transform->GetComponent<SkinnedMeshRenderer>();
    if (!skin || !HasWholeSkin(*skin)) return StarDataMath::NoStars(star, "it has no weighted mesh with bones");
    const Mesh& mesh = *skin->SharedMesh();
    const std::vector<BorderLoop> loops = SidesCalculator::CountsSides(mesh);
    // Points and weights are both read along the same `loops`, so that one pair of indices finds a
    // point and its weights.
    const BonedPreCalculatedData lines{.points = AlongLoops<Vector2>(loops, WorldVertices(mesh, *star.transform)),
                                       .weights = AlongLoops<StarBW>(loops, mesh.BoneWeights()),
                                       .bones = skin->Bones(),
                                       .bindposes = WorldBindPoses(mesh, *star.transform),
                                       .parent = star.transform};
    // Closed, because the border edges of a loop lead back to its start while AlongLoops lists
    // that start only once.
    return CalculateBonedObjectStarData(star, order, starStep, lines, true);
}

Ref<ObjectStarData> CountStarsNotBoned(const StarObject& star, const DepthOrder& order, float starStep) {
    const auto filter = star.transform->GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) return StarDataMath::NoStars(star, "it has no mesh");
    const Mesh& mesh = *filter->SharedMesh();
    const NotBonedPreCalculatedData lines{
        .points = AlongLoops<Vector2>(SidesCalculator::CountsSides(mesh), WorldVertices(mesh, *star.transform)),
        .parent = star.transform,
        .bindpose = star.transform->WorldToLocal()};
    return CalculateNotBonedObjectStarData(star, order, starStep, lines, true);
}

Ref<BonedObjectStarData> CalculateBonedObjectStarData(const StarObject& star, const DepthOrder& order, float starStep,
                                                      const BonedPreCalculatedData& lines, bool closed) {
    const auto data = New<BonedObjectStarData>();
    StarDataMath::InitData(*data, star);
    data->bones = lines.bones;
    data->bindPoses = lines.bindposes;
    data->parent = lines.parent;

    const float z = StarDataMath::RankOf(star, order);
    WalkLines(star, lines.points, starStep, closed, [&](const StarOnLine& at) {
        const Polyline& points = lines.points[at.line];
        const std::vector<StarBW>& weights = lines.weights.at(at.line);
        // The share of the way from `from` to `to`. A star 3 along an edge of length 4 has t =
        // 0.75 and passes 0.25 below, the share of the weights at `from`.
        const float t = Distance(points[at.from], at.position) / Distance(points[at.from], points[at.to]);
        data->points.emplace_back(at.position, z);
        // Added together with the point, so that both lists keep the same length and order.
        data->weights.push_back(BWInterpolator::InterpolateBW(weights.at(at.from), weights.at(at.to), 1 - t));
    });
    return data;
}

Ref<NotBonedObjectStarData> CalculateNotBonedObjectStarData(const StarObject& star, const DepthOrder& order,
                                                            float starStep, const NotBonedPreCalculatedData& lines,
                                                            bool closed) {
    const auto data = New<NotBonedObjectStarData>();
    StarDataMath::InitData(*data, star);
    data->parent = lines.parent;
    // Leads from the world back into the part's space; no weights are needed, as a rigid part
    // moves as a whole.
    data->bindPose = lines.bindpose;

    const float z = StarDataMath::RankOf(star, order);
    WalkLines(star, lines.points, starStep, closed,
              [&](const StarOnLine& at) { data->points.emplace_back(at.position, z); });
    return data;
}

}  // namespace MeshStarDataCalculator

}  // namespace Tavo::Plimsy
