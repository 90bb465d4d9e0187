/*
 * Registers the gallery's types in three groups: the holders of its data, the parts that make up
 * its tiles, and the components that run the carousels, the input and the window.
 */
#include "app_flow/gallery/register.h"

#include "app_flow/gallery/categories_control.h"
#include "app_flow/gallery/data/cross_promo_data.h"
#include "app_flow/gallery/data/gallery_data.h"
#include "app_flow/gallery/gallery_characters_control.h"
#include "app_flow/gallery/gallery_input_system.h"
#include "app_flow/gallery/gallery_main_window.h"
#include "app_flow/gallery/gallery_module_controller.h"
#include "app_flow/gallery/tiles/category_scroll_object.h"
#include "app_flow/gallery/tiles/character_scroll_object.h"
#include "app_flow/gallery/tiles/tile_content.h"
#include "app_flow/gallery/tiles/tile_views.h"

namespace Tavo::Plimsy {

// A type that is missing from these lists is not registered here. A new component or data holder
// therefore needs its name in one of them and its header among the includes above.
void RegisterGallery() {
    RegisterTypes<GalleryModuleDataHolder, CategoriesScrollDataHolder, CharactersScrollDataHolder,
                  CategoryCharactersDataHolder, CategoriesAdditionalDataHolder, BadgesDataHolder,
                  ScrollBackgroundsDataHolder, CrossPromoDataHolder>();
    RegisterTypes<CategoryScrollObject, CharacterScrollObject, AnimateCategoryObject, AnimateCharacterObject,
                  AnimateCrossPromo, ScrollBackground, ScrollBadge, ExtendableTextBackground>();
    RegisterTypes<GalleryModuleController, CategoriesControl, GalleryCharactersControl, GalleryInputSystem,
                  GalleryMainWindow>();
}

}  // namespace Tavo::Plimsy
