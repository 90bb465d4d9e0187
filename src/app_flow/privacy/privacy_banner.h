#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Tavo::Plimsy {

/// Whether the privacy text has been accepted, which both front ends share.
namespace PrivacyConsent {

bool IsGiven();
/// Not yet accepted, and not switched off remotely.
bool IsBannerDue();
/// Saved at once, so that it also outlasts a crash.
void Give();

}  // namespace PrivacyConsent

/// Notes that the banner was opened. Showing it is left to the pop-up queue.
class ShowPrivacyBanner : public Component {
    void WhenStarted() override;
};

/// The banner's accept control: a tap on its collider gives consent.
class PassPrivacyBanner : public Component {
public:
    static void Describe(Type<PassPrivacyBanner>& type);

    void OnMouseUpAsButtonMT();
};

/// Opens the links of its object's text in the system's browser.
class PrivacyBannerLinkedText : public Component, public IPointerListener {
public:
    void WhenClicked(const PointerEvent& event) override;
};

}  // namespace Tavo::Plimsy
