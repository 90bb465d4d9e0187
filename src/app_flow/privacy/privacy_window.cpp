/*
 * Shows the privacy text and records consent when the window is closed, or closes at once if
 * consent was already given.
 */
#include "app_flow/privacy/privacy_window.h"

#include "app_flow/privacy/privacy_banner.h"
#include "interaction/controls/ui_button.h"

namespace Tavo::Plimsy {

void PrivacyWindow::Describe(Type<PrivacyWindow>& type) { type.Field("closeButton", &PrivacyWindow::closeButton); }

void PrivacyWindow::InternalInitialize() {
    // The base version is called directly, because the overriding Close would give consent and
    // make the agree event again.
    if (PrivacyConsent::IsGiven()) return BaseView::Close();
    analytics.OpenEvent();
    closeButton->OnClick.Subscribe(this, &PrivacyWindow::Close);
}

void PrivacyWindow::InternalDispose() { closeButton->OnClick.Unsubscribe(this); }

void PrivacyWindow::Close() {
    PrivacyConsent::Give();
    analytics.AgreeEvent();
    BaseView::Close();
}

}  // namespace Tavo::Plimsy
