/*
 * Hands the privacy window and the banner's three components to RegisterTypes in one call.
 */
#include "app_flow/privacy/register.h"

#include "app_flow/privacy/privacy_banner.h"
#include "app_flow/privacy/privacy_window.h"

namespace Tavo::Plimsy {

void RegisterPrivacy() {
    RegisterTypes<PrivacyWindow, ShowPrivacyBanner, PassPrivacyBanner, PrivacyBannerLinkedText>();
}

}  // namespace Tavo::Plimsy
