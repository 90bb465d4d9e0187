#pragma once

#include <span>
#include <vector>

#include "fireworks/stars/star_object.h"

namespace Tavo::Plimsy {

/// The stars of one part, which can tell where they are now. What it answers holds until it is asked again.
class ObjectStarData {
public:
    virtual ~ObjectStarData() = default;

    /// In the world.
    virtual const std::vector<Vector3>& GetCurrentPoints() = 0;
    const std::vector<Polyline>& GetCalculatedPolygons();

    /// In the world, at the time of sampling; z is the part's rank in depth.
    std::vector<Vector3> points;
    int starIndex = 0;
    float StarScaleMultiplier = 0;
    std::vector<HidePolygonData> hidePolygons;

protected:
    std::vector<Vector3> poses;

private:
    std::vector<Polyline> polygons;
};

/// Stars that follow bones.
class BonedObjectStarData final : public ObjectStarData {
public:
    const std::vector<Vector3>& GetCurrentPoints() override;

    /// One for each point.
    std::vector<StarBW> weights;
    /// From the world at the time of sampling into each bone's space.
    std::vector<Matrix4> bindPoses;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> parent;

private:
    std::vector<Matrix4> frameMatrix;
};

/// Stars that follow a rigid part.
class NotBonedObjectStarData final : public ObjectStarData {
public:
    const std::vector<Vector3>& GetCurrentPoints() override;

    Ref<Transform> parent;
    /// From the world at the time of sampling into the part's space.
    Matrix4 bindPose{1};
};

/// The stars of one `GroupData`.
struct GroupStarData {
    std::vector<Ref<ObjectStarData>> objects;
    Vector3 center{0};
};

/// The stars of a whole character.
struct CharacterStarData {
    std::vector<GroupStarData> groups;
};

/// The parts of a character, nearest first.
using DepthOrder = std::vector<Ref<Transform>>;

/// What the two samplers share.
namespace StarDataMath {

/// Parts of equal depth stay in the order of their listing.
DepthOrder CountObjectsOrder(std::span<const GroupData> groups);
/// The z of the part's stars.
float RankOf(const StarObject& star, const DepthOrder& order);
/// The middle of the box round the parts' renderers, at z 0.
Vector3 GetCenter(const GroupData& group);

/// Gives the data the polygons, and binds those on a skinned part to its bones.
void InitDataTriangles(ObjectStarData& data, std::vector<HidePolygonData> polygons);
/// Takes over the part's authored settings.
void InitData(ObjectStarData& data, const StarObject& star);
/// Logs why a part has no stars, and answers with data that holds none.
Ref<ObjectStarData> NoStars(const StarObject& star, std::string_view reason);

/// Walks from `a` to `b` and tells `addStar` each place at which `starStep` has been covered since the last star.
/// `carried` is the way since then, and starts a line at `starStep`. A step that is not above 0 gives no stars.
void WalkSegment(Vector2 a, Vector2 b, float starStep, float& carried, FunctionRef<void(Vector2)> addStar);

}  // namespace StarDataMath

}  // namespace Tavo::Plimsy
