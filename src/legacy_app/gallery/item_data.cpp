/*
 * Registers the members of three gallery data components under string names, so that the type
 * description can reach each of them by name. The strings stand apart from the C++ identifiers:
 * renaming a member leaves its registered name as it was, and changing a string changes the name
 * under which the value is known. The defaults stay in the class, and nothing is computed here.
 */
#include "legacy_app/gallery/item_data.h"

namespace Tavo::Plimsy {

void LidorItemController::Describe(Type<LidorItemController>& type) {
    type.Field("scaleToGallery", &LidorItemController::scaleToGallery)
        .Field("scaleZToGallery", &LidorItemController::scaleZToGallery)
        .Field("position", &LidorItemController::position)
        .Field("packIndex", &LidorItemController::packIndex)
        .Field("isPromo", &LidorItemController::isPromo);
}

// The alias only shortens the member pointers. A member added to the class stays unknown to the
// type description until it gets a line here.
void MainScenCharacterItemData::Describe(Type<MainScenCharacterItemData>& type) {
    using Self = MainScenCharacterItemData;
    type.Field("randomAnimation", &Self::randomAnimation)
        .Field("randomGo", &Self::randomGo)
        .Field("clickAnimation", &Self::clickAnimation)
        .Field("clickGo", &Self::clickGo)
        .Field("drawScenario", &Self::drawScenario)
        .Field("playScenario", &Self::playScenario)
        .Field("playScenarioiPad", &Self::playScenarioiPad)
        .Field("timeLine", &Self::timeLine)
        .Field("PlayZoneForTimeLine", &Self::PlayZoneForTimeLine)
        .Field("ColorForMaterials", &Self::ColorForMaterials)
        .Field("ColorRForMaterials", &Self::ColorRForMaterials)
        .Field("ColorGForDrawingZone", &Self::ColorGForDrawingZone)
        .Field("IsFireworkCharacter", &Self::IsFireworkCharacter)
        .Field("scaleAfterChoised", &Self::scaleAfterChoised);
}

void ButtonItemData::Describe(Type<ButtonItemData>& type) {
    type.Field("PuckIndex", &ButtonItemData::PuckIndex)
        .Field("indexOfObjectInListForPagination", &ButtonItemData::indexOfObjectInListForPagination);
}

}  // namespace Tavo::Plimsy
