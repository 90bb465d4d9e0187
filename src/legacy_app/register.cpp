/*
 * Sets up the legacy app by calling one register function after another, so a start-up path needs
 * a single entry point. The app flow goes first, and the legacy parts follow from the overlay to
 * the preview. It keeps no state and checks no results.
 */
#include "legacy_app/register.h"

#include "app_flow/common/toolkit.h"
#include "app_flow/register.h"
#include "legacy_app/audio/register.h"
#include "legacy_app/buttons/register.h"
#include "legacy_app/carousel/register.h"
#include "legacy_app/content_shell/register.h"
#include "legacy_app/debug/register.h"
#include "legacy_app/gallery/register.h"
#include "legacy_app/language/register.h"
#include "legacy_app/logo/register.h"
#include "legacy_app/main_scene/register.h"
#include "legacy_app/marketing/register.h"
#include "legacy_app/overlay/register.h"
#include "legacy_app/pencils/register.h"
#include "legacy_app/preview/register.h"
#include "legacy_app/questionnaire/register.h"
#include "legacy_app/small_widgets/register.h"
#include "legacy_app/views/register.h"
#include "legacy_app/widgets/register.h"

namespace Tavo::Plimsy {

void RegisterLegacyApp() {
    // The app flow is the floor beneath, so its registrations have to be in place before those of
    // the legacy parts.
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
    RegisterLegacyQuestionnaire();
    // These four parts live in the nested namespace `Legacy`, hence the qualifier.
    Legacy::RegisterLegacyWidgets();
    Legacy::RegisterLegacyDebug();
    Legacy::RegisterLegacyLanguage();
    Legacy::RegisterLegacyContentShell();
    RegisterLegacyMarketing();
    RegisterLegacySmallWidgets();
    RegisterLegacyPreview();
}

}  // namespace Tavo::Plimsy
