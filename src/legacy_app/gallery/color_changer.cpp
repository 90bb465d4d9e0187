/*
 * Colours the gallery's characters by pack on starting, and enables the render controller last, so
 * that its work begins with the colours in place. The colours are written as text, with an entry
 * for each pack, and parsed into lists. Zones, art backs and frames are tinted through property
 * blocks on their renderers, while the item colour goes into the shared material. WhenStarted does
 * not tint the art backs and frames; their two methods are registered by name in Describe.
 */
#include "legacy_app/gallery/color_changer.h"

#include <fmt/ranges.h>

#include "drawing/contour/contour_drawable.h"
#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/scene/search.h"
#include "legacy_app/gallery/item_data.h"

namespace Tavo::Plimsy {
namespace {

constexpr int AccentLayer = 11;

/// All packs are light but that of the fireworks.
std::string ForEachPack(std::string_view light, std::string_view dark, std::string_view separator = ",") {
    // With three packs and FireworksPack at 1, this would give "light,dark,light".
    std::vector<std::string_view> entries(PackCount, light);
    entries[FireworksPack] = dark;
    return fmt::to_string(fmt::join(entries, separator));
}

int PackOf(const SceneObject& character) { return character.GetComponent<LidorItemController>()->packIndex; }

void TintTagged(std::string_view tag, const std::vector<Color>& colors) {
    const auto objects = FindAllWithTag(tag);
    // Objects and colours are paired by position, so unequal counts leave everything untinted. The
    // parser skips unreadable pieces, so one bad colour is enough for that.
    if (objects.size() != colors.size()) return;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        PropertyBlock block;
        block.SetColor(PropertyId::MainColor(), colors[index]);
        objects[index]->GetComponent<Renderer>()->SetProperties(block);
    }
}

}  // namespace

void ColorChanger::Describe(Type<ColorChanger>& type) {
    type.Field("_galleryRenderController", &ColorChanger::galleryRenderController)
        .Field("_charactersBacksFrameColor", &ColorChanger::charactersBacksFrameColor)
        .Method("SetCharactersArtBackColors", &ColorChanger::SetCharactersArtBackColors)
        .Method("SetCharacterBacksFrameColors", &ColorChanger::SetCharacterBacksFrameColors);
}

void ColorChanger::WhenStarted() {
    charactersArtBackColors = ForEachPack("#FFFFFFFF", "#12193FFF");
    charactersDrawingZone = ForEachPack("#87D7FF29", "#87D7FF29");
    charactersDrawingDetailFill = ForEachPack("#FFFFFF9B", "#12193F9B");
    charactersContourColors = ForEachPack("#FFFFFFFF,#000000FF,#000000FF", "#12193FFF,#FFFFFFFF,#FFFFFFFF", "/");

    SetCharactersDrawingZoneColors();
    SetCharactersContourColors();
    SetItemsColors();
    galleryRenderController->SetEnabled(true);
}

std::vector<Color> ColorChanger::ParseStringToColor(std::string_view text) {
    std::vector<Color> colors;
    for (const std::string_view piece : Strings::Split(text, ',')) {
        if (const auto color = ParseHtmlColor(piece)) colors.push_back(*color);
    }
    return colors;
}

void ColorChanger::SetCharactersDrawingZoneColors() {
    const auto zoneColors = ParseStringToColor(charactersDrawingZone);
    const auto fillColors = ParseStringToColor(charactersDrawingDetailFill);
    if (zoneColors.size() != fillColors.size()) return;

    int pack = 0;
    for (const Ref<SceneObject>& character : Characters()) {
        // Moves on by one at most for each character, so the stock must be grouped by pack, rising
        // from 0 without gaps: packs 0, 0, 1, 2 then use entries 0, 0, 1, 2.
        if (PackOf(*character) != pack) ++pack;
        if (const auto data = character->GetComponent<MainScenCharacterItemData>()) {
            data->ColorGForDrawingZone = zoneColors.at(pack);
            data->ColorForMaterials = fillColors.at(pack);
        }
    }
}

void ColorChanger::SetCharactersContourColors() {
    const auto groups = Strings::Split(charactersContourColors, '/');
    if (groups.size() != PackCount) return;

    for (const Ref<SceneObject>& character : Characters()) {
        const int pack = PackOf(*character);
        // Together with the count checked above, this keeps groups[pack] in range. A character
        // outside the packs keeps its contour colours.
        if (pack < 0 || pack >= PackCount) continue;
        const auto colors = ParseStringToColor(groups[pack]);
        for (const Ref<ContourDrawable>& zone : character->GetComponentsInChildren<ContourDrawable>(true)) {
            PropertyBlock block;
            block.SetColor("_ColorR", colors.at(0));
            // at() throws when fewer colours were parsed than the index needs. The second and
            // third colours are equal in both entries that WhenStarted writes, so the accent layer
            // looks different only once those texts differ.
            block.SetColor("_ColorB", colors.at(zone->sceneObject().Layer() == AccentLayer ? 2 : 1));
            zone->GetComponent<Renderer>()->SetProperties(block);
        }
    }
}

void ColorChanger::SetItemsColors() {
    for (const Ref<SceneObject>& character : Characters()) {
        for (const Ref<Renderer>& renderer : character->GetComponentsInChildren<Renderer>(true)) {
            if (renderer->sceneObject().Tag() != "SpecialColorForItem" || !renderer->SharedMaterial()) continue;
            // This changes the material for everything that shares it. Meeting the same material
            // again just sets white once more.
            renderer->SharedMaterial()->SetColor("_ColorTo", Colors::White);
        }
    }
}

void ColorChanger::SetCharactersArtBackColors() {
    TintTagged("ChangeColorArtBack", ParseStringToColor(charactersArtBackColors));
}

void ColorChanger::SetCharacterBacksFrameColors() {
    TintTagged("FrameColor", ParseStringToColor(charactersBacksFrameColor));
}

}  // namespace Tavo::Plimsy
