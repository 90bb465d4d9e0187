#pragma once

#include <vector>

#include "app_flow/gallery/data/gallery_data.h"

namespace Tavo::Plimsy {

/// Base of the gallery's entities, none of which the remote configuration can change.
class FixedEntity : public IEntity {
public:
    void UpdateRemote() final {}
};

/// The templates and the camera of the gallery module.
struct GalleryModuleEntity : FixedEntity {
    explicit GalleryModuleEntity(const Ref<GalleryModuleDataHolder>& data)
        : GalleryModule(data->galleryModule),
          GalleryInputSystem(data->galleryInputSystem),
          CameraData(data->cameraData) {}

    const Ref<SceneObject> GalleryModule;
    const Ref<SceneObject> GalleryInputSystem;
    const Plimsy::CameraData CameraData;
};

/// The category tile, and the categories in order.
struct CategoriesScrollEntity : FixedEntity {
    explicit CategoriesScrollEntity(const Ref<CategoriesScrollDataHolder>& data)
        : CategoryPreset(data->categoryPreset), Categories(data->categories) {}

    const Ref<SceneObject> CategoryPreset;
    const std::vector<CategoryScrollData> Categories;
};

/// The character tile and its looks.
struct CharactersScrollEntity : FixedEntity {
    explicit CharactersScrollEntity(const Ref<CharactersScrollDataHolder>& data)
        : Backgrounds(data->backgrounds),
          CharacterScrollObject(data->characterScrollObject),
          CharacterScrollCategoryData(data->characterScrollCategoryData) {}

    const ByBackground<ScrollObjectBackgroundData> Backgrounds;
    const Ref<SceneObject> CharacterScrollObject;
    const ByCategory<Plimsy::CharacterScrollCategoryData> CharacterScrollCategoryData;
};

/// Which characters each category has.
struct CategoryCharactersEntity : FixedEntity {
    explicit CategoryCharactersEntity(const Ref<CategoryCharactersDataHolder>& data)
        : CategoryCharacters(data->categoryCharacters) {}

    const ByCategory<CategoryCharactersData> CategoryCharacters;
};

/// Which categories are new packs.
struct CategoriesAdditionalEntity : FixedEntity {
    explicit CategoriesAdditionalEntity(const Ref<CategoriesAdditionalDataHolder>& data)
        : DataByCategory(data->dataByCategory) {}

    const ByCategory<CategoryAdditionalData> DataByCategory;
};

/// The views of the tiles' backgrounds.
struct ScrollBackgroundsEntity : FixedEntity {
    explicit ScrollBackgroundsEntity(const Ref<ScrollBackgroundsDataHolder>& data)
        : BackgroundsByType(data->backgroundsByType) {}

    const ByBackground<BackgroundData> BackgroundsByType;
};

}  // namespace Tavo::Plimsy
