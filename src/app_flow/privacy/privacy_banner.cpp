/*
 * Keeps the privacy consent as a flag in the engine preferences, and holds the scene components
 * that accept the banner and open its links. Consent is the mere presence of the key, not its
 * value. Once Give has written it, IsBannerDue is false whatever the remote switch says.
 */
#include "app_flow/privacy/privacy_banner.h"

#include "app_flow/keys/prefs_names.h"
#include "app_flow/privacy/privacy_analytics.h"
#include "engine/platform/device.h"
#include "engine/platform/engine_prefs.h"
#include "engine/ui/rich_text.h"
#include "services/logging/log.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {

bool PrivacyConsent::IsGiven() { return EnginePrefs::HasKey(PrefsNames::PrivacyBannerPass); }

bool PrivacyConsent::IsBannerDue() {
    // The default of true keeps the banner due when the remote configuration has no value for the
    // switch.
    return RemoteConfig::GetBool(PrefsNames::EnablePrivacyBanner, true) && !IsGiven();
}

void PrivacyConsent::Give() {
    EnginePrefs::SetInt(PrefsNames::PrivacyBannerPass, 1);
    EnginePrefs::Save();
}

void ShowPrivacyBanner::WhenStarted() {
    if (PrivacyConsent::IsBannerDue()) PrivacyAnalytics().OpenEvent();
}

void PassPrivacyBanner::Describe(Type<PassPrivacyBanner>& type) {
    type.Method("OnMouseUpAsButtonMT", &PassPrivacyBanner::OnMouseUpAsButtonMT);
}

void PassPrivacyBanner::OnMouseUpAsButtonMT() {
    PrivacyConsent::Give();
    PrivacyAnalytics().AgreeEvent();
}

void PrivacyBannerLinkedText::WhenClicked(const PointerEvent& event) {
    const std::optional<std::string> link = GetComponent<RichText>()->LinkAt(event.position);
    // A click beside the links finds none and is ignored.
    if (!link) return;
    ToolKit::LogFactory::CreateFor<PrivacyBannerLinkedText>().Info("Link clicked : " + *link);
    Device::Current().OpenLink(*link);
}

}  // namespace Tavo::Plimsy
