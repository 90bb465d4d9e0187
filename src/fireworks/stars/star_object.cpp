/*
 * Names the authored fields of the star parts for the type description, and works out settings
 * that depend on a part's contour zone. The derived types describe their base first, so the shared
 * fields come along. `CheckContourDrawable` decides whether the zone is used, and `GetMeshRect`
 * then reads its rectangle or withdraws that choice.
 */
#include "fireworks/stars/star_object.h"

#include <algorithm>

#include "drawing/contour/contour_drawable.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

void BothStarObject::Describe(Type<BothStarObject>& type) {
    type.Field("transform", &BothStarObject::transform)
        .Field("starIndex", &BothStarObject::starIndex)
        .Field("starMultiplier", &BothStarObject::starMultiplier)
        .Field("hidePolygons", &BothStarObject::hidePolygons);
}

void MeshedStarObject::Describe(Type<MeshedStarObject>& type) {
    type.Base<BothStarObject>().Field("usedMeshParts", &MeshedStarObject::usedMeshParts);
}

void DrawableStarObject::Describe(Type<DrawableStarObject>& type) {
    type.Base<BothStarObject>().Field("contourMeshRect", &DrawableStarObject::contourMeshRect);
}

void StarObject::Describe(Type<StarObject>& type) {
    type.Base<BothStarObject>()
        .Field("usedMeshParts", &StarObject::usedMeshParts)
        .Field("useContour", &StarObject::useContour)
        .Field("contourMeshRect", &StarObject::contourMeshRect);
}

void GroupData::Describe(Type<GroupData>& type) { type.Field("objects", &GroupData::objects); }

void StarObject::CheckContourDrawable() {
    // Set before `GetMeshRect` runs, which relies on it to know that the transform and its zone
    // exist.
    useContour = transform && transform->GetComponent<ToolKit::ContourDrawable>();
    if (useContour) GetMeshRect();
}

void StarObject::GetMeshRect() {
    try {
        contourMeshRect =
            useContour ? transform->GetComponent<ToolKit::ContourDrawable>()->DrawingZoneFullRect() : Rect();
    } catch (const std::exception& error) {
        ToolKit::LogFactory::CreateFor<StarObject>().Error("Cant get rect from drawable, \n" + ExceptionText(error));
        // The rectangle keeps its former value, as the failed read assigned nothing.
        useContour = false;
    }
}

bool StarObject::UsesMeshPart(int number) const {
    // Commas at both ends make whole numbers match: "1.12" becomes ",1,12,", which holds ",12,"
    // but not ",2,". A space beside a number prevents its match.
    std::string list = "," + usedMeshParts + ",";
    std::ranges::replace(list, '.', ',');
    return usedMeshParts.empty() || list.find("," + std::to_string(number) + ",") != std::string::npos;
}

}  // namespace Tavo::Plimsy
