#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app_flow/characters/additional_condition_data.h"
#include "app_flow/gallery/data/gallery_types.h"
#include "engine/assets/asset.h"
#include "engine/core/type.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "foundation/collections/serializable_dictionary.h"
#include "interaction/data/data_contracts.h"

namespace Tavo {
class SceneObject;
class Sprite;
}  // namespace Tavo

namespace Tavo::Plimsy {

template <class T>
using ByCategory = SerializableDictionaryBase<CategoryType, T>;
template <class T>
using ByBackground = SerializableDictionaryBase<BackgroundType, T>;

/// How the main camera is set up for the gallery.
struct CameraData {
    static void Describe(Type<CameraData>& type);

    Vector3 position{0};
    /// Half the view's height.
    int size = 0;
    Color color = Colors::Clear;
};

/// One category's tile.
struct CategoryScrollData {
    static void Describe(Type<CategoryScrollData>& type);

    CategoryType categoryType = CategoryType::Free;
    /// The template of its picture, with an `AnimateCategoryObject`.
    Ref<SceneObject> categoryObject;
    Vector2 categoryObjectPosition{0};
    Color categoryColor = Colors::Clear;
    /// The localisation term of its name.
    std::string term;
};

/// How the character tiles of one category look.
struct CharacterScrollCategoryData {
    static void Describe(Type<CharacterScrollCategoryData>& type);

    BackgroundType backgroundType = BackgroundType::None;
    Color frameColor = Colors::White;
    Color backgroundColor = Colors::White;
    Color drawColor = Colors::White;
};

/// Where and how large a character sits on one kind of background, which may also impose its colours.
struct ScrollObjectBackgroundData {
    static void Describe(Type<ScrollObjectBackgroundData>& type);

    bool overrideColor = false;
    Color backgroundColor = Colors::Clear;
    Color drawColor = Colors::Clear;
    Color frameColor = Colors::Clear;
    Vector3 position{0};
    Vector3 scale{1};
};

/// The view of one kind of background.
struct BackgroundData {
    static void Describe(Type<BackgroundData>& type);

    /// A template with a `ScrollBackground`.
    Ref<SceneObject> preset;
    Vector3 scale{1};
};

/// One badge of a tile.
struct BadgeData {
    static void Describe(Type<BadgeData>& type);

    BadgeType badgeType = BadgeType::None;
    /// A template with a `ScrollBadge`.
    Ref<SceneObject> badgePreset;
    Vector3 position{0};
    Ref<Sprite> icon;
};

/// The badges of one category, at most one of each type.
struct BadgesData {
    static void Describe(Type<BadgesData>& type);

    std::vector<BadgeData> badges;
};

/// The characters of one category, in the carousel's order.
struct CategoryCharactersData {
    static void Describe(Type<CategoryCharactersData>& type);

    std::vector<std::string> charactersKey;
};

/// Whether a category is a new pack.
struct CategoryAdditionalData {
    static void Describe(Type<CategoryAdditionalData>& type);

    std::optional<AdditionalConditionData> NewPackData;
};

/// The templates and the camera of the gallery module.
struct GalleryModuleDataHolder : DataAsset, IStaticData {
    static void Describe(Type<GalleryModuleDataHolder>& type);

    Ref<SceneObject> galleryModule;
    Ref<SceneObject> galleryInputSystem;
    CameraData cameraData;
};

/// The category carousel: its tile, and its categories in order.
struct CategoriesScrollDataHolder : DataAsset, IStaticData {
    static void Describe(Type<CategoriesScrollDataHolder>& type);

    Ref<SceneObject> categoryPreset;
    std::vector<CategoryScrollData> categories;
};

/// The character carousel: its tile, and that tile's looks.
struct CharactersScrollDataHolder : DataAsset, IStaticData {
    static void Describe(Type<CharactersScrollDataHolder>& type);

    ByBackground<ScrollObjectBackgroundData> backgrounds;
    Ref<SceneObject> characterScrollObject;
    ByCategory<CharacterScrollCategoryData> characterScrollCategoryData;
};

/// Which characters each category has.
struct CategoryCharactersDataHolder : DataAsset, IStaticData {
    static void Describe(Type<CategoryCharactersDataHolder>& type);

    ByCategory<CategoryCharactersData> categoryCharacters;
};

/// Which categories are new packs.
struct CategoriesAdditionalDataHolder : DataAsset, IStaticData {
    static void Describe(Type<CategoriesAdditionalDataHolder>& type);

    ByCategory<CategoryAdditionalData> dataByCategory;
};

/// The badges of one kind of tile.
struct BadgesDataHolder : DataAsset, IStaticData {
    static void Describe(Type<BadgesDataHolder>& type);

    std::vector<BadgeData> defaultBadgesData;
    ByCategory<BadgesData> badgesDataByCategory;
};

/// The views of the tiles' backgrounds.
struct ScrollBackgroundsDataHolder : DataAsset, IStaticData {
    static void Describe(Type<ScrollBackgroundsDataHolder>& type);

    ByBackground<BackgroundData> backgroundsByType;
};

}  // namespace Tavo::Plimsy
