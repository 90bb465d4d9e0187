#pragma once

#include <span>
#include <vector>

#include "engine/core/type.h"
#include "engine/scene/component.h"
#include "fireworks/stars/star_weights.h"

namespace Tavo::Plimsy {

using Polyline = std::vector<Vector2>;

/// An outline that moves with a part of the character, and inside which another part's stars are hidden.
struct HidePolygonData {
    static void Describe(Type<HidePolygonData>& type);

    /// For authoring: takes the points of the object's polygon collider, if it has one.
    void GetFromPolygonCollider();
    void SetBones(std::vector<Ref<Transform>> newBones, std::vector<Matrix4> newBindPoses);
    /// Each point takes the weights of the nearest vertex.
    void CalculateWeights(std::span<const Vector3> vertices, const std::vector<BoneWeight>& boneWeights);

    /// Without one, the points are in the world.
    Ref<Transform> transform;
    Polyline points;

    bool boned = false;
    std::vector<Ref<Transform>> bones;
    std::vector<Matrix4> bindPoses;
    std::vector<StarBW> weights;
    std::vector<Matrix4> frameMatrix;
};

namespace TriangleMath {

/// Writes where the hide polygons are now, in the world.
void CalculatePolygon(std::vector<Polyline>& polygons, std::span<HidePolygonData> hidePolygons);

}  // namespace TriangleMath

namespace PointHider {

/// Whether the point lies in any of the polygons, by the even-odd rule.
bool PointHided(Vector2 point, std::span<const Polyline> polygons);

}  // namespace PointHider

}  // namespace Tavo::Plimsy
