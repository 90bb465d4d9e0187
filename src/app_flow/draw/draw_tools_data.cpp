/*
 * Describes the palette assets field by field and builds the run-time entity from their holder. A
 * holder nests palettes, and a palette nests pencils, so each level has its own Describe. Only the
 * entity's constructor reads the holder, and its members are const from then on.
 */
#include "app_flow/draw/draw_tools_data.h"

#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/render/sprite.h"

namespace Tavo::Plimsy {

void PencilData::Describe(Type<PencilData>& type) {
    type.Field("DrawToolType", &PencilData::DrawToolType)
        .Field("Color", &PencilData::Color)
        .Field("PencilTexture", &PencilData::PencilTexture)
        .Field("SoundName", &PencilData::SoundName);
}

void DrawToolsData::Describe(Type<DrawToolsData>& type) {
    type.Field("gradientColors", &DrawToolsData::gradientColors)
        .Field("pencils", &DrawToolsData::pencils)
        .Field("CASTemplate", &DrawToolsData::CASTemplate);
}

void DrawToolsDataHolder::Describe(Type<DrawToolsDataHolder>& type) {
    type.Field("eraserPreset", &DrawToolsDataHolder::eraserPreset)
        .Field("pencilPreset", &DrawToolsDataHolder::pencilPreset)
        .Field("gradientPencilPreset", &DrawToolsDataHolder::gradientPencilPreset)
        .Field("defaultDrawToolsData", &DrawToolsDataHolder::defaultDrawToolsData)
        .Field("drawToolsByCategoryDictionary", &DrawToolsDataHolder::drawToolsByCategoryDictionary);
}

// The default palette is held by value, so its lists are the entity's own. The presets and the
// palette's CASTemplate are references, so those objects are still shared with the holder.
DrawToolsEntity::DrawToolsEntity(const Ref<DrawToolsDataHolder>& holder)
    : EraserPreset(holder->eraserPreset),
      PencilPreset(holder->pencilPreset),
      GradientPencilPreset(holder->gradientPencilPreset),
      DefaultDrawToolsData(holder->defaultDrawToolsData),
      DrawToolsByCategoryDictionary(holder->drawToolsByCategoryDictionary) {}

}  // namespace Tavo::Plimsy
