#pragma once

#include <string>
#include <vector>

#include "legacy_app/gallery/gallery_render_controller.h"

namespace Tavo::Plimsy {

/// Gives every character of the gallery its pack's colours, and then lets the baking begin.
class ColorChanger : public Component {
public:
    static void Describe(Type<ColorChanger>& type);
    /// HTML colours with commas between them; what is no colour is skipped.
    static std::vector<Color> ParseStringToColor(std::string_view text);

    void SetCharactersDrawingZoneColors();
    void SetCharactersContourColors();
    void SetItemsColors();
    void SetCharactersArtBackColors();
    void SetCharacterBacksFrameColors();

    // One colour for each pack.
    std::string charactersArtBackColors;
    std::string charactersDrawingZone;
    std::string charactersDrawingDetailFill;
    std::string charactersBacksFrameColor;
    /// For each pack, with slashes between them: the filling, the line, and the line of zones on the accent layer.
    std::string charactersContourColors;

private:
    void WhenStarted() override;
    const std::vector<Ref<SceneObject>>& Characters() const { return galleryRenderController->SGC->stockList; }

    Ref<GalleryRenderController> galleryRenderController;
};

}  // namespace Tavo::Plimsy
