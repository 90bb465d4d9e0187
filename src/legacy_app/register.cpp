#include "legacy_app/register.h"

#include "app_flow/register.h"
#include "legacy_app/audio/register.h"
#include "legacy_app/buttons/register.h"
#include "legacy_app/carousel/register.h"
#include "legacy_app/gallery/register.h"
#include "legacy_app/logo/register.h"
#include "legacy_app/main_scene/register.h"
#include "legacy_app/overlay/register.h"
#include "legacy_app/pencils/register.h"
#include "legacy_app/views/register.h"

namespace Tavo::Plimsy {

void RegisterLegacyApp() {
    RegisterAppFlow();
    RegisterLegacyOverlay();
    RegisterLegacyButtons();
    RegisterLegacyCarousel();
    RegisterLegacyAudio();
    RegisterLegacyViews();
    RegisterLegacyGallery();
    RegisterLegacyPencils();
    RegisterLegacyLogo();
    RegisterLegacyMainScene();
}

}  // namespace Tavo::Plimsy
