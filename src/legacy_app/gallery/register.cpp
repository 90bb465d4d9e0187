/*
 * Makes the gallery's component types known to the engine in one call, from the plain data holders
 * to the slot, controller and rendering types.
 */
#include "legacy_app/gallery/register.h"

#include "engine/core/type.h"
#include "legacy_app/gallery/color_changer.h"
#include "legacy_app/gallery/lidor_gallery_item.h"

namespace Tavo::Plimsy {

void RegisterLegacyGallery() {
    RegisterTypes<LidorItemController, MainScenCharacterItemData, ButtonItemData, LidorGalleryItem,
                  LidorGalleryController, CreateMeshes, MeshToUIConverter, GalleryRenderController, ColorChanger>();
}

}  // namespace Tavo::Plimsy
