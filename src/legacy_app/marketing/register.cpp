/*
 * Registers two marketing types with the engine and hooks the install referrer service's
 * AddToInitialization to the application's after-first-scene event.
 */
#include "legacy_app/marketing/register.h"

#include "engine/core/application.h"
#include "engine/core/type.h"
#include "legacy_app/marketing/android_install_referrer_service.h"
#include "legacy_app/marketing/cross_promo_loader.h"

namespace Tavo::Plimsy {

void RegisterLegacyMarketing() {
    RegisterTypes<Legacy::AndroidInstallReferrerService, CrossPromoLoader>();
    Application::AfterFirstScene.Subscribe(Legacy::AndroidInstallReferrerService::AddToInitialization);
}

}  // namespace Tavo::Plimsy
