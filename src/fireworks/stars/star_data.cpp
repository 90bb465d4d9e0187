/*
 * Moves sampled stars along with their part, and holds the steps by which star data is set up.
 * Points are stored in world space as they were at sampling; `GetCurrentPoints` sends them through
 * a bind pose and the present matrix into `poses`, which is overwritten at each call. The
 * functions in `StarDataMath` rank parts by depth, bind hiding polygons to bones and space stars
 * along a line.
 */
#include "fireworks/stars/star_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/render/skinned_mesh_renderer.h"
#include "fireworks/stars/skin.h"

namespace Tavo::Plimsy {

const std::vector<Polyline>& ObjectStarData::GetCalculatedPolygons() {
    TriangleMath::CalculatePolygon(polygons, hidePolygons);
    return polygons;
}

const std::vector<Vector3>& BonedObjectStarData::GetCurrentPoints() {
    poses.resize(points.size());
    PoseBones(bones, bindPoses, frameMatrix);
    // Needs a weight record for each point; `at` throws if there are fewer.
    for (std::size_t i = 0; i < points.size(); ++i)
        poses[i] = BWMath::CalculatePos(weights.at(i), frameMatrix, points[i]);
    return poses;
}

const std::vector<Vector3>& NotBonedObjectStarData::GetCurrentPoints() {
    poses.resize(points.size());
    // Must come before `parent` is read: the data from `NoStars` has neither points nor a parent.
    if (points.empty()) return poses;
    const Matrix4 frameMatrix = parent->LocalToWorld() * bindPose;
    for (std::size_t i = 0; i < points.size(); ++i) poses[i] = MultiplyPoint(frameMatrix, points[i]);
    return poses;
}

namespace StarDataMath {

DepthOrder CountObjectsOrder(std::span<const GroupData> groups) {
    DepthOrder order;
    for (const GroupData& group : groups) {
        for (const StarObject& star : group.objects) {
            if (star.transform) order.push_back(star.transform);
        }
    }
    // Smaller z comes first. Parts at z 2, 0 and 2 get the ranks 1, 0 and 2.
    std::ranges::stable_sort(order, {}, [](const Ref<Transform>& part) { return part->Position().z; });
    return order;
}

float RankOf(const StarObject& star, const DepthOrder& order) {
    // A part that is not in the order, such as one without a transform, ranks behind all others
    // with the order's size.
    return static_cast<float>(std::ranges::find(order, star.transform) - order.begin());
}

Vector3 GetCenter(const GroupData& group) {
    // Starts empty rather than as a default box, which would draw the centre towards itself.
    std::optional<Bounds> all;
    for (const StarObject& star : group.objects) {
        const Ref<Renderer> renderer = star.transform ? star.transform->GetComponent<Renderer>() : nullptr;
        if (!renderer) continue;
        if (!all) all = renderer->WorldBounds();
        all->Encapsulate(renderer->WorldBounds());
    }
    return {Vector2(all.value_or(Bounds()).center), 0};
}

void InitDataTriangles(ObjectStarData& data, std::vector<HidePolygonData> polygons) {
    data.hidePolygons = std::move(polygons);
    for (HidePolygonData& polygon : data.hidePolygons) {
        const auto skin = polygon.transform ? polygon.transform->GetComponent<SkinnedMeshRenderer>() : nullptr;
        // Such a polygon stays in the list, only without bones. The check also ensures that the
        // mesh read next exists.
        if (!skin || !HasWholeSkin(*skin)) continue;
        const Mesh& mesh = *skin->SharedMesh();
        polygon.SetBones(skin->Bones(), mesh.BindPoses());
        polygon.CalculateWeights(mesh.Vertices(), mesh.BoneWeights());
    }
}

void InitData(ObjectStarData& data, const StarObject& star) {
    data.starIndex = star.starIndex;
    data.StarScaleMultiplier = star.starMultiplier;
    InitDataTriangles(data, star.hidePolygons);
}

Ref<ObjectStarData> NoStars(const StarObject& star, std::string_view reason) {
    EngineLog::Error(fmt::format("No stars for \"{}\": {}", star.transform ? star.transform->Name() : "", reason));
    // Empty data instead of null, so callers can ask it for points like any other.
    return New<NotBonedObjectStarData>();
}

// With step 1, `carried` 1 and a length of 2.5, stars fall at 0, 1 and 2, and 0.5 is carried on.
void WalkSegment(Vector2 a, Vector2 b, float starStep, float& carried, FunctionRef<void(Vector2)> addStar) {
    const float length = Distance(a, b);
    // Written as a negation so that a NaN step ends here too. A segment of no length also stops
    // here as long as `carried` is at most the step, which avoids a division by 0 below.
    if (!(starStep > 0) || length + carried <= starStep) {
        carried += length;
        return;
    }
    const Vector2 direction = (b - a) / length;
    Vector2 position = a;
    float rest = length;
    do {
        // Only the first stride is shortened by the carried way; the exchange sets it to 0 for the
        // rest.
        const float stride = starStep - std::exchange(carried, 0);
        position += direction * stride;
        rest -= stride;
        // A star due exactly at `b` is left to the next segment, where the first stride is then 0,
        // so a shared corner gets one star and not two.
        addStar(position);
    } while (rest > starStep);
    carried = rest;
}

}  // namespace StarDataMath

}  // namespace Tavo::Plimsy
