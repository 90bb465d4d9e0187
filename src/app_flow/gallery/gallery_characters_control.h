#pragma once

#include "app_flow/gallery/data/tile_records.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {
class HorizontalScroll;
class IDrawUtilities;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

class CharacterScrollObject;
class IGalleryFactory;
class IGalleryModel;

/// The carousel of characters, from which the child picks one.
class GalleryCharactersControl : public Component {
public:
    /// Seconds.
    static constexpr float ScrollHuntTime = 1;

    static void Describe(Type<GalleryCharactersControl>& type);

    void Initialize(Ref<IGalleryModel> galleryModel, Ref<IGalleryFactory> galleryFactory, Ref<IDrawUtilities> drawings);
    void Unload();

    /// To the category's first character, unless the category is the active one.
    void NavigateTo(CategoryType category);
    /// Also stops the sound effects.
    void PauseCharacterAnimation();
    void UnpauseCharacterAnimation();

    /// A character of another category has come to rest in the centre.
    Event<CategoryType> OnCharacterChanged;
    Event<const Ref<CharacterScrollObjectDto>&> OnObjectSelected;
    Event<> PromoBannerClosed;

private:
    void OnFocus(CategoryType category);
    void OnClick(CharacterScrollObject& tile);
    Ref<CharacterScrollObject> FocusedTile() const;

    Ref<HorizontalScroll> scroll;
    Ref<IGalleryModel> model;
    Ref<IGalleryFactory> factory;
    Ref<IDrawUtilities> drawUtilities;
    CategoryType activeCategory = CategoryType::Free;
};

}  // namespace Tavo::Plimsy
