#pragma once

#include "app_flow/gallery/data/tile_records.h"
#include "engine/scene/component.h"
#include "interaction/windows/commands.h"

namespace Tavo::ToolKit {
class IDrawUtilities;
}

namespace Tavo::Plimsy {

class CategoriesControl;
class GalleryCharactersControl;
class IGalleryFactory;
class IGalleryModel;

/// Makes the two carousels follow each other, and reports the tile that the child picks.
class GalleryModuleController : public Component, public IInvoker<GalleryResultArgs> {
public:
    static void Describe(Type<GalleryModuleController>& type);

    void Initialize(const Ref<IGalleryModel>& model, const Ref<IGalleryFactory>& factory,
                    const Ref<IDrawUtilities>& drawUtilities);
    void SetCommand(Ref<ICommand<GalleryResultArgs>> value) override { command = std::move(value); }
    /// Destroys the tiles and the module's object.
    void Unload();

    void PauseGalleryAnimation();
    void UnpauseGalleryAnimation();
    void NavigateToCategory(CategoryType category);

    Event<> PromoBannerClosed;

private:
    void OnObjectSelectedHandler(const Ref<CharacterScrollObjectDto>& record);

    Ref<CategoriesControl> categoriesControl;
    Ref<GalleryCharactersControl> charactersControl;
    Ref<ICommand<GalleryResultArgs>> command;
};

}  // namespace Tavo::Plimsy
