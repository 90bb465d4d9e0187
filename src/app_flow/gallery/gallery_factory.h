#pragma once

#include <map>
#include <string>
#include <utility>

#include "app_flow/gallery/tiles/gallery_scroll_object.h"
#include "app_flow/gallery/tiles/view_pools.h"

namespace Tavo::ToolKit {
class IDrawUtilities;
class IGameInput;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

class CategoryScrollObject;
class CharacterScrollObject;
class GalleryInputSystem;
class GalleryModel;
class GalleryModuleController;

/// Makes and fills the tiles for the carousels.
class IGalleryFactory {
public:
    virtual ~IGalleryFactory() = default;

    /// Makes every category's picture, and answers their number.
    virtual int CreateCategories() = 0;
    /// An empty tile, whatever the index.
    virtual Ref<CategoryScrollObject> CreateCategoryScrollObject(int index) = 0;
    /// Empties the tile, and fills it for its present index.
    virtual void UpdateScrollCategory(CategoryScrollObject& tile) = 0;

    // The same for characters and cross-promotions.
    virtual int CreateCharacterScrollObjects() = 0;
    virtual Ref<CharacterScrollObject> CreateCharacterScrollObject(int index) = 0;
    virtual void UpdateScrollCharacter(CharacterScrollObject& tile) = 0;
};

/// Builds the gallery module for one visit, and owns all of it until `Dispose`.
class GalleryFactory : public Tracked, public IGalleryFactory {
public:
    GalleryFactory(Ref<GalleryModel> model, Ref<IDrawUtilities> drawUtilities, Ref<IGameInput> gameInput)
        : model(std::move(model)), drawUtilities(std::move(drawUtilities)), gameInput(std::move(gameInput)) {}

    /// The model has been updated before.
    Ref<GalleryModuleController> CreateModule();
    void Dispose();

    int CreateCategories() override;
    Ref<CategoryScrollObject> CreateCategoryScrollObject(int index) override;
    void UpdateScrollCategory(CategoryScrollObject& tile) override;
    int CreateCharacterScrollObjects() override;
    Ref<CharacterScrollObject> CreateCharacterScrollObject(int index) override;
    void UpdateScrollCharacter(CharacterScrollObject& tile) override;

private:
    using Content = Ref<IAnimateScrollObject>;
    /// A character may be listed in several categories.
    using CharacterKey = std::pair<std::string, CategoryType>;

    void FillCharacterTile(CharacterScrollObject& tile, const Ref<CharacterScrollObjectDto>& record, Content content);
    void Park(SceneObject& content, const GalleryScrollObject& lastTile);

    Ref<GalleryModel> model;
    Ref<IDrawUtilities> drawUtilities;
    Ref<IGameInput> gameInput;
    std::map<CharacterKey, Content> characterAnimateObjects;
    OrderedMap<CategoryType, Content> categoryAnimateObjects;
    OrderedMap<int, Content> crossPromoAnimateObjects;
    Ref<GalleryModuleController> controller;
    Ref<GalleryInputSystem> inputSystem;
    Ref<BadgesPool> categoryBadgesPool;
    Ref<BadgesPool> charactersBadgesPool;
    Ref<BackgroundsPool> backgroundsPool;
    Ref<Transform> badgesContainer;
    Ref<Transform> characterContainer;
    Ref<Transform> categoriesContainer;
    Ref<Transform> crossPromoContainer;
};

}  // namespace Tavo::Plimsy
