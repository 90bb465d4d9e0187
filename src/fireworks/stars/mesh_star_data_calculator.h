#pragma once

#include <span>
#include <vector>

#include "fireworks/stars/star_data.h"

namespace Tavo::Plimsy {

/// The lines of a skinned part in the world, with the weights of each point.
struct BonedPreCalculatedData {
    std::vector<Polyline> points;
    std::vector<std::vector<StarBW>> weights;
    std::vector<Ref<Transform>> bones;
    std::vector<Matrix4> bindposes;
    Ref<Transform> parent;
};

/// The lines of a rigid part in the world.
struct NotBonedPreCalculatedData {
    std::vector<Polyline> points;
    Ref<Transform> parent;
    Matrix4 bindpose{1};
};

/// Lays stars along the borders of meshes, `starStep` world units apart. A part that cannot have any is logged.
namespace MeshStarDataCalculator {

CharacterStarData CountCharacterData(std::span<const GroupData> groups, float starStep);
GroupStarData CountGroupStarData(const GroupData& group, const DepthOrder& order, float starStep);
/// By the kind of the part's renderer.
Ref<ObjectStarData> CountStars(const StarObject& star, const DepthOrder& order, float starStep);
Ref<ObjectStarData> CountStarsBoned(const StarObject& star, const DepthOrder& order, float starStep);
Ref<ObjectStarData> CountStarsNotBoned(const StarObject& star, const DepthOrder& order, float starStep);

/// Walk the lines that the part uses; `closed` adds the way from each line's end back to its start.
Ref<BonedObjectStarData> CalculateBonedObjectStarData(const StarObject& star, const DepthOrder& order, float starStep,
                                                      const BonedPreCalculatedData& lines, bool closed);
Ref<NotBonedObjectStarData> CalculateNotBonedObjectStarData(const StarObject& star, const DepthOrder& order,
                                                            float starStep, const NotBonedPreCalculatedData& lines,
                                                            bool closed);

}  // namespace MeshStarDataCalculator

}  // namespace Tavo::Plimsy
