/*
 * Describes the gallery's static data to the engine's type system by pairing a text name with a
 * pointer to each member. Small records such as `CategoryScrollData` describe their own fields, so
 * the holders further down name just the lists, dictionaries and templates they contain. The names
 * are plain strings that the compiler cannot check against the members, so a renamed or added
 * member has to be followed up here by hand. No `Describe` calls another, so their order does not
 * matter.
 */
#include "app_flow/gallery/data/gallery_data.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

// `size` is half the view's height in whole units: 5 shows 10 units from top to bottom, and a
// height of 9 cannot be set exactly.
void CameraData::Describe(Type<CameraData>& type) {
    type.Field("position", &CameraData::position).Field("size", &CameraData::size).Field("color", &CameraData::color);
}

void CategoryScrollData::Describe(Type<CategoryScrollData>& type) {
    type.Field("categoryType", &CategoryScrollData::categoryType)
        .Field("categoryObject", &CategoryScrollData::categoryObject)
        .Field("categoryObjectPosition", &CategoryScrollData::categoryObjectPosition)
        .Field("categoryColor", &CategoryScrollData::categoryColor)
        .Field("term", &CategoryScrollData::term);
}

// `backgroundType` has the type of the keys in `backgrounds` and `backgroundsByType` below, so a
// value chosen here needs an entry in both to have a placement and a view.
void CharacterScrollCategoryData::Describe(Type<CharacterScrollCategoryData>& type) {
    type.Field("backgroundType", &CharacterScrollCategoryData::backgroundType)
        .Field("frameColor", &CharacterScrollCategoryData::frameColor)
        .Field("backgroundColor", &CharacterScrollCategoryData::backgroundColor)
        .Field("drawColor", &CharacterScrollCategoryData::drawColor);
}

// `overrideColor` is a flag of its own because `Clear`, the default of the three colours, is also
// a valid colour and cannot mean "not set".
void ScrollObjectBackgroundData::Describe(Type<ScrollObjectBackgroundData>& type) {
    type.Field("overrideColor", &ScrollObjectBackgroundData::overrideColor)
        .Field("backgroundColor", &ScrollObjectBackgroundData::backgroundColor)
        .Field("drawColor", &ScrollObjectBackgroundData::drawColor)
        .Field("frameColor", &ScrollObjectBackgroundData::frameColor)
        .Field("position", &ScrollObjectBackgroundData::position)
        .Field("scale", &ScrollObjectBackgroundData::scale);
}

void BackgroundData::Describe(Type<BackgroundData>& type) {
    type.Field("preset", &BackgroundData::preset).Field("scale", &BackgroundData::scale);
}

// Tiles keep their badges in a map keyed by `badgeType`, so two entries of one type cannot both
// appear on a tile.
void BadgeData::Describe(Type<BadgeData>& type) {
    type.Field("badgeType", &BadgeData::badgeType)
        .Field("badgePreset", &BadgeData::badgePreset)
        .Field("position", &BadgeData::position)
        .Field("icon", &BadgeData::icon);
}

void BadgesData::Describe(Type<BadgesData>& type) { type.Field("badges", &BadgesData::badges); }

// The order of the keys matters, as it is the carousel's order. A character may occur in several
// categories, but only once in each.
void CategoryCharactersData::Describe(Type<CategoryCharactersData>& type) {
    type.Field("charactersKey", &CategoryCharactersData::charactersKey);
}

// An empty optional means that the category has no such condition. The name keeps the capital
// letter of its member.
void CategoryAdditionalData::Describe(Type<CategoryAdditionalData>& type) {
    type.Field("NewPackData", &CategoryAdditionalData::NewPackData);
}

void GalleryModuleDataHolder::Describe(Type<GalleryModuleDataHolder>& type) {
    type.Field("galleryModule", &GalleryModuleDataHolder::galleryModule)
        .Field("galleryInputSystem", &GalleryModuleDataHolder::galleryInputSystem)
        .Field("cameraData", &GalleryModuleDataHolder::cameraData);
}

void CategoriesScrollDataHolder::Describe(Type<CategoriesScrollDataHolder>& type) {
    type.Field("categoryPreset", &CategoriesScrollDataHolder::categoryPreset)
        .Field("categories", &CategoriesScrollDataHolder::categories);
}

void CharactersScrollDataHolder::Describe(Type<CharactersScrollDataHolder>& type) {
    type.Field("backgrounds", &CharactersScrollDataHolder::backgrounds)
        .Field("characterScrollObject", &CharactersScrollDataHolder::characterScrollObject)
        .Field("characterScrollCategoryData", &CharactersScrollDataHolder::characterScrollCategoryData);
}

void CategoryCharactersDataHolder::Describe(Type<CategoryCharactersDataHolder>& type) {
    type.Field("categoryCharacters", &CategoryCharactersDataHolder::categoryCharacters);
}

void CategoriesAdditionalDataHolder::Describe(Type<CategoriesAdditionalDataHolder>& type) {
    type.Field("dataByCategory", &CategoriesAdditionalDataHolder::dataByCategory);
}

// One type serves the category, character and cross-promotion badges, whose assets differ by the
// prefixes in `StaticDataKeys`, so a change here affects all three.
void BadgesDataHolder::Describe(Type<BadgesDataHolder>& type) {
    type.Field("defaultBadgesData", &BadgesDataHolder::defaultBadgesData)
        .Field("badgesDataByCategory", &BadgesDataHolder::badgesDataByCategory);
}

void ScrollBackgroundsDataHolder::Describe(Type<ScrollBackgroundsDataHolder>& type) {
    type.Field("backgroundsByType", &ScrollBackgroundsDataHolder::backgroundsByType);
}

}  // namespace Tavo::Plimsy
