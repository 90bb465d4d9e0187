/*
 * Makes the carousel's types known to the engine's type system in one call, so that a host needs
 * only the small header.
 */
#include "legacy_app/carousel/register.h"

#include "engine/core/type.h"
#include "legacy_app/carousel/corvin_gallery_controller.h"

namespace Tavo::Plimsy {

void RegisterLegacyCarousel() {
    RegisterTypes<CorvinBounds, CorvinGalleryController, CorvinGalleryItem, MenuScrollLocker,
                  PrivacyBannerLockScroll>();
}

}  // namespace Tavo::Plimsy
