#pragma once

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "fireworks/stars/hide_polygon.h"

namespace Tavo::Plimsy {

/// What is authored for every part of a character that becomes stars.
struct BothStarObject {
    static void Describe(Type<BothStarObject>& type);

    Ref<Transform> transform;
    /// Picks the look's star example, and the picture of the puffs.
    int starIndex = 0;
    /// Scales the stars; 0 counts as 1.
    float starMultiplier = 0;
    std::vector<HidePolygonData> hidePolygons;
};

/// The settings of a part whose stars follow the border of its mesh.
struct MeshedStarObject : BothStarObject {
    static void Describe(Type<MeshedStarObject>& type);

    std::string usedMeshParts;
};

/// The settings of a part whose stars follow the lines of its zone.
struct DrawableStarObject : BothStarObject {
    static void Describe(Type<DrawableStarObject>& type);

    Rect contourMeshRect;
};

/// A part of a character that becomes stars, of either kind.
struct StarObject : BothStarObject {
    static void Describe(Type<StarObject>& type);

    /// For authoring: sets `useContour` and `contourMeshRect` by the part's zone, if it has one.
    void CheckContourDrawable();
    /// For authoring: a zone without a rectangle is logged, and its mesh's border is used instead.
    void GetMeshRect();
    /// Whether `usedMeshParts` lets the loop or line of that number through.
    bool UsesMeshPart(int number) const;

    /// Numbers from 0, between commas or full stops; empty for all.
    std::string usedMeshParts;
    /// Follow the lines of the part's zone rather than the border of its mesh.
    bool useContour = false;
    /// What the zone's paths span, in the part's own space.
    Rect contourMeshRect;
};

/// Parts whose stars appear one frame after another.
struct GroupData {
    static void Describe(Type<GroupData>& type);

    std::vector<StarObject> objects;
};

}  // namespace Tavo::Plimsy
